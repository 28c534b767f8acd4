/*
 * Checks a game that shows two scales, each with an animal and a weight sign, and asks which
 * animal is heavier or lighter. playAt() writes the level and the question to the store before it
 * plays with scripted draws, because the game takes both from there. The deal tests then read the
 * result back from the scales' tags and child pictures, while the touch tests empty the sound
 * record, tap a scale and compare the sounds in order. Draws are used in a fixed order, the two
 * weights and then the two animals, with a repeated value drawn again at once.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/numbers/games/Sulo_Game_Which_Heavier.h"
#include "shell/DrawAgain.h"
#include "NumbersGameHarness.h"

namespace {

using engine::MenuItem;
using engine::Random;
using engine::Vec2;
using Game = Sulo_Game_Which_Heavier;

// Positions on a scale are measured within this size: the weight sign is centred at x 150 and y
// 480 - 45 - 6 = 429.
constexpr engine::Size kScaleSize{300, 480};
constexpr engine::Size kSignSize{100, 90};

// Only French wording is given here; the English questions expected further down are not part of
// this table.
constexpr const char* kTable = R"({
  "which_animal_heavier": {"fr": "Quel animal est le plus lourd ?"},
  "which_animal_lighter": {"fr": "Quel animal est le plus léger ?"}
})";

class WhichHeavier : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        testing_support::writeFile(assets / "sulo.j", kTable);
        speak("en");
        engine::TextureCache& textures = engine::TextureCache::shared();
        textures.addVirtual("scale.png", kScaleSize);
        textures.addVirtual("pound.png", engine::Size(60, 60));
        for (int n = 1; n <= 30; ++n) textures.addVirtual("ci" + std::to_string(n) + ".png", kSignSize);
        for (int n = 1; n <= 4; ++n) textures.addVirtual("an" + std::to_string(n) + ".png", engine::Size(200, 160));
    }
    // A play at a level (-1: never chosen) asking for the heavier animal or the lighter one.
    Game* playAt(int level, bool heavier, const std::vector<uint32_t>& draws) {
        // The old level goes first, so -1 leaves no entry at all, which is a different case from a
        // stored 0. Writing is_heaviest for each play overrides the flipped value that the play
        // before left behind.
        store().remove("Sulo_Difficulty");
        if (level != -1) store().setInt("Sulo_Difficulty", level);
        store().setBool("is_heaviest", heavier);
        return play<Game>(draws);
    }
    static std::vector<MenuItem*> scales(const Game* game) { return game->getScales().items(); }
    static MenuItem* rightScale(const Game* game) { return firstAnswer(game->getScales(), true); }
    static MenuItem* wrongScale(const Game* game) { return firstAnswer(game->getScales(), false); }
    static std::string pictureOf(const engine::Node* node) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string();
    }
    // The scale's own pictures' neighbours: the animal, the pound sign and the weight sign.
    static std::vector<engine::Sprite*> extrasOn(MenuItem* scale) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(scale);
        std::vector<engine::Sprite*> out;
        // The item's normal and selected images can be among its children and are passed over. The
        // rest keep their child order, which callers index by: 0 is the animal, 1 the pound sign,
        // 2 the weight sign.
        for (engine::Node* child : scale->getChildren()) {
            if (item && (child == item->getNormalImage() || child == item->getSelectedImage())) continue;
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) out.push_back(sprite);
        }
        return out;
    }
};

struct DealRow {
    const char* what;
    int level;  // -1: never chosen
    bool heavier;
    std::vector<uint32_t> draws;  // the two weights, then the two animals
    int weights[2];
    int animals[2];
    int right;  // the scale to tap
};

TEST_F(WhichHeavier, TheDrawsGiveTwoWeightsTwoAnimalsAndTheRightScaleByKind) {
    // A weight is draw % 10 + 1 at Normal and draw % 20 + 11 at Advanced; an animal is draw % 4 +
    // 1. In the last row 39 and 38 give 30 and 29. In the third row the animal draws 3, 3 and 0
    // give 4, a repeated 4 that is dropped, and then 1.
    const std::vector<DealRow> rows = {
        {"lighter at Normal", 0, false, {6, 2, 1, 2}, {7, 3}, {2, 3}, 1},
        {"heavier at Normal", 0, true, {6, 2, 1, 2}, {7, 3}, {2, 3}, 0},
        {"heavier at Advanced, the same animal drawn again", 1, true, {0, 19, 3, 3, 0}, {11, 30}, {4, 1}, 1},
        {"lighter at Advanced", 1, false, {0, 19, 7, 6}, {11, 30}, {4, 3}, 0},
        {"an equal weight drawn again", 0, true, {4, 4, 4, 9, 0, 1}, {5, 10}, {1, 2}, 1},
        {"never chosen is Normal", -1, false, {10, 9, 0, 1}, {1, 10}, {1, 2}, 0},
        {"any other stored level is Advanced", 3, true, {39, 38, 2, 1}, {30, 29}, {3, 2}, 0},
    };
    for (const DealRow& r : rows) {
        SCOPED_TRACE(r.what);
        Game* game = playAt(r.level, r.heavier, r.draws);
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u) << "one random value per draw";
        EXPECT_EQ(game->asksHeavier(), r.heavier);
        // The flag is stored back inverted, so the next play asks the other question.
        EXPECT_EQ(store().getBool("is_heaviest"), !r.heavier);

        const std::vector<MenuItem*> both = scales(game);
        ASSERT_EQ(both.size(), 2u);
        const float W = game->visibleSize().width, H = game->visibleSize().height;
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            MenuItem* scale = both[i];
            // The animal's size follows its weight and not the question: the heavier one is drawn
            // at 0.9 even when the lighter one is the right answer.
            const bool heavier = r.weights[i] > r.weights[1 - i];
            EXPECT_EQ(scale->getTag(), r.weights[i]);
            EXPECT_EQ(game->getScales().isRight(scale), i == r.right);
            EXPECT_EQ(scale->getPosition(), Vec2(W / 2 + (i == 0 ? -250 : 250), H / 2 - 30));
            // Each scale alone in a menu at the game's origin.
            ASSERT_NE(scale->getParent(), nullptr);
            EXPECT_EQ(scale->getParent()->getChildren().size(), 1u);
            EXPECT_EQ(scale->getParent()->getParent(), game);
            // With its menu at the origin, a scale's position can be compared directly with
            // positions in the game, as the star check in the winning test does.
            EXPECT_EQ(scale->getParent()->getPosition(), Vec2(0, 0));

            const std::vector<engine::Sprite*> extras = extrasOn(scale);
            ASSERT_EQ(extras.size(), 3u);
            engine::Sprite* animal = extras[0];
            EXPECT_EQ(pictureOf(animal), "an" + std::to_string(r.animals[i]) + ".png");
            EXPECT_EQ(animal->getAnchorPoint(), Vec2(0.5f, 0));
            EXPECT_FLOAT_EQ(animal->getScale(), heavier ? 0.9f : 0.5f);
            // The animal stands 9 units off the middle, mirrored between the sides: x 159 on the
            // left scale and 141 on the right. Its anchor is at the bottom middle, so its feet
            // stay at y 30 at either size.
            EXPECT_EQ(animal->getPosition(), Vec2(kScaleSize.width / 2 + (i == 0 ? 9 : -9), 30));
            EXPECT_EQ(animal->isFlipX(), i == 1) << "the right scale's animal faces the other way";
            EXPECT_EQ(pictureOf(extras[1]), "pound.png");
            EXPECT_EQ(extras[1]->getPosition(), Vec2(270, 425));
            EXPECT_EQ(pictureOf(extras[2]), "ci" + std::to_string(r.weights[i]) + ".png");
            EXPECT_EQ(extras[2]->getPosition(), Vec2(kScaleSize.width / 2, kScaleSize.height - kSignSize.height / 2 - 6));
        }
    }
}

TEST_F(WhichHeavier, NormalWeightsRunFrom1To10AndAdvancedFrom11To30) {
    struct Level {
        int stored;
        int low, high;
    };
    for (const Level& level : {Level{0, 1, 10}, Level{1, 11, 30}}) {
        SCOPED_TRACE(level.stored);
        std::set<int> seen, expected;
        for (int n = level.low; n <= level.high; ++n) expected.insert(n);
        for (uint32_t raw = 0; raw < 45; ++raw) {
            // Two consecutive values can't fall on the same weight in a range of 10 or 20, so four
            // draws are enough for a play. The 45 raw values run through each remainder at least
            // twice, and comparing whole sets catches a weight outside the range as well as one
            // that is not reached.
            Game* game = playAt(level.stored, true, {raw, raw + 1, 0, 1});
            for (MenuItem* scale : scales(game)) seen.insert(scale->getTag());
        }
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(WhichHeavier, StreamsThatNeverGiveASecondValueTakeTheWayOutAndLogOnce) {
    // One value settles the first weight, and kMostDraws more of the same are spent looking for a
    // different second one; the animals then get the same treatment. Raw 4 gives weight 5 and raw
    // 2 gives animal 3.
    std::vector<uint32_t> draws(1 + DrawAgain::kMostDraws, 4);
    draws.insert(draws.end(), 1 + DrawAgain::kMostDraws, 2);
    logs().clear();
    Game* game = playAt(0, true, draws);
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    const std::vector<MenuItem*> both = scales(game);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]->getTag(), 5);
    // When the allowed draws run out, the second weight comes out as 1, and so does the second
    // animal. That the script is used up exactly pins the limit itself.
    EXPECT_EQ(both[1]->getTag(), 1);
    EXPECT_EQ(pictureOf(extrasOn(both[0])[0]), "an3.png");
    EXPECT_EQ(pictureOf(extrasOn(both[1])[0]), "an1.png");
    EXPECT_EQ(logs().count("Sulo_Game_Which_Heavier weights"), 1u);
    EXPECT_EQ(logs().count("Sulo_Game_Which_Heavier animals"), 1u);
}

TEST_F(WhichHeavier, TheKindAlternatesFromPlayToPlayAndIsAskedAndSpokenByItsKind) {
    struct Row {
        const char* language;
        const char* text;
        const char* sound;
    };
    // A fresh store asks for the lighter animal first.
    const Row rows[] = {
        {"en", "Do you know which animal is lighter?", "game25-2.mp3"},
        {"en", "Do you know which animal is heavier?", "game25-1.mp3"},
        {"fr", "Quel animal est le plus léger ?", "fr_which_lighter.mp3"},
        {"fr", "Quel animal est le plus lourd ?", "fr_which_heavier.mp3"},
    };
    // Nothing in the loop sets the flag again, so the order of the rows rests on each play
    // flipping it.
    store().remove("is_heaviest");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        speak(r.language);
        play<Game>({6, 2, 1, 2});
        audio().clearRecord();
        expectAsked(r.text, r.sound, true);
    }
}

TEST_F(WhichHeavier, AWrongTapIsCorrectedAtOnceAsOftenAsItComes) {
    Game* game = playAt(0, true, {6, 2, 1, 2});
    seconds(1);
    for (int tap = 0; tap < 3; ++tap) {
        SCOPED_TRACE(tap);
        audio().clearRecord();
        tapNode(wrongScale(game));
        EXPECT_EQ(sounds(), (std::vector<std::string>{"correction", "click.mp3"}));
        EXPECT_TRUE(look(4));
        seconds(0.3);
    }
    // Wrong taps leave neither a star nor a pending finish, however many came before.
    EXPECT_TRUE(stars().empty());
    EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
}

TEST_F(WhichHeavier, TheRightTapWinsOnceOnEitherSideAndNoLaterTapDoesAnything) {
    // The heavier animal on the left and on the right.
    for (const std::vector<uint32_t>& draws : {std::vector<uint32_t>{6, 2, 1, 2}, std::vector<uint32_t>{2, 6, 1, 2}}) {
        Game* game = playAt(0, true, draws);
        seconds(1);
        MenuItem* right = rightScale(game);
        EXPECT_EQ(right->getTag(), 7);
        audio().clearRecord();
        tapNode(right);
        EXPECT_EQ(sounds(), (std::vector<std::string>{"praise", "click.mp3", "magic.mp3"}));
        ASSERT_EQ(stars().size(), 1u);
        EXPECT_EQ(stars()[0]->getPosition(), right->getPosition());
        EXPECT_TRUE(pending(&GameOverlay::finalAnswer));

        audio().clearRecord();
        tapNode(right);
        tapNode(wrongScale(game));
        seconds(1);
        tapNode(right);
        // The empty check has to come first, since front() needs an element. One effect at most
        // may sound in that second.
        EXPECT_TRUE(effects().empty() || effects() == std::vector<std::string>{effects().front()})
            << "only the celebration's own sound";
        for (const std::string& s : sounds()) EXPECT_TRUE(s.rfind("happy", 0) == 0) << s;
        EXPECT_EQ(stars().size(), 1u);
        seconds(3.5);
        // chainCalls is not cleared between the two rounds, so the last entry is checked and not
        // the whole list.
        EXPECT_EQ(chainCalls.back(), "next 2");
    }
}

}  // namespace
