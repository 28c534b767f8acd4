/*
 * Plays Sulo_Game_Bigger_Smaller on scripted random draws and checks the two cards dealt, the
 * question asked, and what right and wrong taps lead to. Two stored values steer a play: the level
 * picks the range of numbers, and a flag picks whether the higher or the lower one is right. A
 * play stores the flag turned round, so plays within a test affect one another unless playAt sets
 * it first. The first draw gives the left card and the later ones the right card, with a repeat of
 * the first number drawn again.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/numbers/games/Sulo_Game_Bigger_Smaller.h"
#include "shell/DrawAgain.h"
#include "NumbersGameHarness.h"

namespace {

using engine::MenuItem;
using engine::Random;
using engine::Vec2;
using Game = Sulo_Game_Bigger_Smaller;

constexpr engine::Size kCardSize{180, 240};

class BiggerSmaller : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        for (int n = 1; n <= 30; ++n) {
            engine::TextureCache::shared().addVirtual("sq" + std::to_string(n) + ".png", kCardSize);
            // Dots are registered for the Advanced numbers too, so finding none on those cards
            // says something about the deal and not about the textures.
            engine::TextureCache::shared().addVirtual("dot" + std::to_string(n) + ".png", engine::Size(120, 40));
        }
    }
    // A play at a level (-1: never chosen) asking for the higher number or the lower one.
    Game* playAt(int level, bool higher, const std::vector<uint32_t>& draws) {
        // With -1 the key is left alone, so the game sees a store without a level, provided the
        // store was cleared before.
        if (level != -1) store().setInt("Sulo_Difficulty", level);
        store().setBool("bigger_smaller_is", higher);
        return play<Game>(draws);
    }
    static std::vector<MenuItem*> cards(Game* game) { return game->getAnswers().items(); }
    static MenuItem* rightCard(Game* game) { return firstAnswer(game->getAnswers(), true); }
    static MenuItem* wrongCard(Game* game) { return firstAnswer(game->getAnswers(), false); }
    static std::string textureOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        // Empty for a node that is no sprite or has no texture, so a comparison with a name fails
        // instead of crashing.
        return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string();
    }
    static std::string pictureOf(MenuItem* card) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(card);
        return item ? textureOf(item->getNormalImage()) + "/" + textureOf(item->getSelectedImage()) : std::string();
    }
    // The card's pictures beside its own two, by name, each with its place on the card.
    static std::vector<std::pair<std::string, Vec2>> extrasOn(MenuItem* card) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(card);
        std::vector<std::pair<std::string, Vec2>> out;
        for (engine::Node* child : card->getChildren()) {
            // The two state pictures can be children of the card as well and would otherwise be
            // counted as extras.
            if (item && (child == item->getNormalImage() || child == item->getSelectedImage())) continue;
            out.emplace_back(textureOf(child), child->getPosition());
        }
        return out;
    }
};

struct DealRow {
    const char* what;
    int level;  // -1: never chosen
    bool higher;
    std::vector<uint32_t> draws;
    int a, b;
    bool aIsRight;
    bool dots;
};

TEST_F(BiggerSmaller, TheDrawsGiveTwoDifferentCardsTheRightOneByKindAndNumbersAndDotsAtNormalOnly) {
    // Normal turns a draw into draw % 9 + 1, Advanced into draw % 20 + 11: at Normal 9 gives 1, at
    // Advanced 38 gives 18 + 11 = 29. In the repeat row the second and third 2 are both refused
    // before 6 gives 7.
    const std::vector<DealRow> rows = {
        {"higher at Normal", 0, true, {2, 6}, 3, 7, false, true},
        {"lower at Normal", 0, false, {2, 6}, 3, 7, true, true},
        {"higher at Advanced", 1, true, {12, 0}, 23, 11, true, false},
        {"a b equal to a is drawn again", 0, true, {2, 2, 2, 6}, 3, 7, false, true},
        {"never chosen is Normal", -1, false, {8, 9}, 9, 1, false, true},
        {"any other stored level is Advanced", 2, false, {19, 9}, 30, 20, false, false},
        {"a negative level too", -4, true, {20, 38}, 11, 29, false, false},
    };
    for (const DealRow& r : rows) {
        SCOPED_TRACE(r.what);
        // Without this the level stored by an earlier row would reach the row that stores none.
        store().clearAll();
        Game* game = playAt(r.level, r.higher, r.draws);
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u) << "one random value per draw";
        EXPECT_EQ(game->asksHigher(), r.higher);
        // By now the play has already stored the opposite kind for the next one.
        EXPECT_EQ(store().getBool("bigger_smaller_is"), !r.higher);

        const std::vector<MenuItem*> both = cards(game);
        ASSERT_EQ(both.size(), 2u);
        const int numbers[] = {r.a, r.b};
        const float W = game->visibleSize().width, H = game->visibleSize().height;
        const Vec2 places[] = {Vec2(W / 2 - 150, H / 2), Vec2(W / 2 + 150, H / 2)};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            MenuItem* card = both[i];
            const std::string picture = "sq" + std::to_string(numbers[i]) + ".png";
            EXPECT_EQ(card->getTag(), numbers[i]);
            EXPECT_EQ(pictureOf(card), picture + "/" + picture);
            EXPECT_EQ(card->getPosition(), places[i]);
            // The left card must match aIsRight and the right card its opposite, so exactly one of
            // the two is right.
            EXPECT_EQ(game->getAnswers().isRight(card), (i == 0) == r.aIsRight);
            // Both in one menu at the game's origin.
            ASSERT_NE(card->getParent(), nullptr);
            EXPECT_EQ(card->getParent(), both[0]->getParent());
            EXPECT_EQ(card->getParent()->getParent(), game);
            // With the menu at the origin, card positions can be read as positions in the game.
            EXPECT_EQ(card->getParent()->getPosition(), Vec2(0, 0));
            const auto extras = extrasOn(card);
            if (r.dots) {
                ASSERT_EQ(extras.size(), 1u);
                EXPECT_EQ(extras[0].first, "dot" + std::to_string(numbers[i]) + ".png");
                EXPECT_EQ(extras[0].second, Vec2(kCardSize.width / 2, 190));
            } else {
                EXPECT_TRUE(extras.empty());
            }
        }
    }
}

TEST_F(BiggerSmaller, NormalNumbersRunFrom1To9AndAdvancedFrom11To30) {
    struct Level {
        int stored;
        std::set<int> numbers;
    };
    std::set<int> normal, advanced;
    for (int n = 1; n <= 9; ++n) normal.insert(n);
    for (int n = 11; n <= 30; ++n) advanced.insert(n);
    for (const Level& level : {Level{0, normal}, Level{1, advanced}}) {
        SCOPED_TRACE(level.stored);
        std::set<int> seen;
        // Neighbouring draws never give the same number, which keeps each play to two draws. The
        // 45 rounds pass through the 9 numbers of Normal five times and the 20 of Advanced at
        // least twice; comparing whole sets then catches a missing number as well as one out of
        // range.
        for (uint32_t raw = 0; raw < 45; ++raw) {
            Game* game = playAt(level.stored, true, {raw, raw + 1});
            for (MenuItem* card : cards(game)) seen.insert(card->getTag());
        }
        EXPECT_EQ(seen, level.numbers);
    }
}

TEST_F(BiggerSmaller, TheKindAlternatesFromPlayToPlayAndIsAskedAndSpokenByItsKind) {
    struct Row {
        const char* language;
        const char* text;
        const char* sound;
        const char* number;
    };
    // A fresh store asks for the lower number first.
    const Row rows[] = {
        {"en", "Do you know which number is lower?", "game8-2.mp3", "3.mp3"},
        {"en", "Do you know which number is higher?", "game8-1.mp3", "3.mp3"},
        {"fr", "Quel nombre est le plus petit ?", "fr_which_lower.mp3", "fr_3.mp3"},
        {"fr", "Quel nombre est le plus grand ?", "fr_which_higher.mp3", "fr_3.mp3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        speak(r.language);
        // play is called directly, as playAt would overwrite the stored kind that is to alternate
        // here. No level is stored, so the Normal range applies and draw 2 gives the left card
        // number 3.
        Game* game = play<Game>({2, 6});
        audio().clearRecord();
        expectAsked(r.text, r.sound, true);
        audio().clearRecord();
        tapNode(cards(game)[0]);
        EXPECT_EQ(effects().front(), r.number);
    }
}

TEST_F(BiggerSmaller, EveryWrongTapSaysItsNumberClicksAndIsCorrectedHalfASecondLater) {
    Game* game = playAt(0, true, {2, 6});
    seconds(1);
    MenuItem* wrong = wrongCard(game);
    ASSERT_EQ(wrong->getTag(), 3);
    for (int tap = 0; tap < 4; ++tap) {
        SCOPED_TRACE(tap);
        audio().clearRecord();
        tapNode(wrong);
        EXPECT_EQ(sounds(), (std::vector<std::string>{"3.mp3", "click.mp3"}));
        // Checks just under and just over half a second after the tap: nothing more at 0.45, the
        // correction by 0.55.
        seconds(0.45);
        EXPECT_EQ(sounds().size(), 2u);
        seconds(0.1);
        EXPECT_EQ(sounds().back(), "correction");
        EXPECT_TRUE(look(4));
        seconds(0.2);
    }
    for (MenuItem* card : cards(game)) EXPECT_FLOAT_EQ(card->getScale(), 1);
    EXPECT_FALSE(game->getAnswers().isAnswered());
    EXPECT_TRUE(stars().empty());
    EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
    EXPECT_TRUE(chainCalls.empty());
}

TEST_F(BiggerSmaller, TheRightTapWinsOnceTheOtherCardShrinksAwayAndNoLaterTapDoesAnything) {
    // Draws 0 and 12 give 11 and 23 at Advanced; asked for the lower one, the right card is 11.
    Game* game = playAt(1, false, {0, 12});
    seconds(1);
    MenuItem* right = rightCard(game);
    MenuItem* other = wrongCard(game);
    ASSERT_EQ(right->getTag(), 11);
    audio().clearRecord();
    tapNode(right);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"11.mp3", "magic.mp3", "click.mp3"}));
    EXPECT_TRUE(game->getAnswers().isAnswered());
    ASSERT_EQ(stars().size(), 1u);
    EXPECT_EQ(stars()[0]->getPosition(), right->getPosition());
    EXPECT_TRUE(pending(&GameOverlay::finalAnswer));
    seconds(0.35);
    EXPECT_NEAR(other->getScale(), 0.5f, 0.05f);
    seconds(0.2);
    EXPECT_EQ(sounds().back(), "praise");

    // Taps on both cards while the other one shrinks, then on the right one after the celebration
    // has begun: nothing is said and the overlay is not called again.
    seconds(0.05);
    audio().clearRecord();
    tapNode(right);
    tapNode(other);
    EXPECT_TRUE(effects().empty());
    seconds(0.5);
    audio().clearRecord();
    tapNode(right);
    seconds(0.6);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(stars().size(), 1u);
    EXPECT_FLOAT_EQ(right->getScale(), 1);
    EXPECT_FLOAT_EQ(other->getScale(), 0);
    seconds(3);
    // Four taps were made after the wait at the start, three of them on the right card, yet the
    // game moves on once.
    EXPECT_EQ(chainCalls, std::vector<std::string>{"next 1"});
}

TEST_F(BiggerSmaller, AStreamThatNeverGivesASecondNumberTakesTheWayOutAndLogsOnce) {
    logs().clear();
    // One draw of 4 gives the left card 5, and the kMostDraws allowed for the right card give 5
    // again each time. The script runs out exactly there, and the right card falls back to 1.
    Game* game = playAt(0, true, std::vector<uint32_t>(1 + DrawAgain::kMostDraws, 4));
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    const std::vector<MenuItem*> both = cards(game);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]->getTag(), 5);
    EXPECT_EQ(both[1]->getTag(), 1);
    EXPECT_EQ(logs().count("Sulo_Game_Bigger_Smaller"), 1u);
}

}  // namespace
