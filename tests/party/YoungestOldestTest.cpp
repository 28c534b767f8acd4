/*
 * Puts three kids with different ages on three cakes and checks the deal, the answer and the
 * question. Draws fix the kids first and the ages after them, so a test can choose which cake is
 * right. Whether the oldest or the youngest is asked for comes from the stored flag
 * oldest_youngest, which a play reads and then turns over, so consecutive plays alternate. Wrong
 * cakes can be tapped again and again, while the right one starts the song and closes the game to
 * further taps.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/games/Talo_Game_Youngest_Oldest.h"
#include "PartyGameHarness.h"

namespace {

using engine::MenuItem;
using engine::Random;
using engine::Vec2;
using Game = Talo_Game_Youngest_Oldest;

// The candle and the kid are expected at half this width, x 110, in the cake's own coordinates.
constexpr engine::Size kCake{220, 300};

class YoungestOldest : public testing_support::PartyGameHarness {
protected:
    void SetUp() override {
        PartyGameHarness::SetUp();
        pictures({"cake_2.png"}, kCake);
        numberedPictures("candle-", 2, 9, ".png", engine::Size(40, 90));
        numberedPictures("ckid-", 1, 7, ".png", engine::Size(120, 200));
    }
    std::vector<MenuItem*> cakes(Game* game) const { return game->getAnswers().items(); }
    // Kids 1, 2 and 3; then the ages.
    static std::vector<uint32_t> withAges(int a, int b, int c) {
        // Ages start at 2, so an age's draw is the age less 2: 9, 2, 5 become 7, 0, 3. The three
        // ages must differ and lie between 2 and 9, since a repeated one would be refused and
        // shift the draws after it.
        return {0, 1, 2, static_cast<uint32_t>(a - 2), static_cast<uint32_t>(b - 2), static_cast<uint32_t>(c - 2)};
    }
    // The right cake: its own sounds, the children's jump and the song; the next game 6.5 s later.
    static std::vector<Heard> rightCake() {
        return {{"click.mp3", 0}, {"praise", 0},        {"magic.mp3", 0},
                {"cheer", 0},     {"birthdaysong.mp3", 0}, {"next game", 6.5}};
    }
    // The menu item's normal and selected images are children of the cake too. They are left out
    // here, so what remains is the candle and then the kid. The cake must be a MenuItemSprite,
    // because the result of the cast is used without a check.
    static std::vector<engine::Sprite*> onCake(MenuItem* cake) {
        std::vector<engine::Sprite*> out;
        for (engine::Node* child : cake->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
                sprite && sprite != dynamic_cast<engine::MenuItemSprite*>(cake)->getNormalImage() &&
                sprite != dynamic_cast<engine::MenuItemSprite*>(cake)->getSelectedImage())
                out.push_back(sprite);
        return out;
    }
};

TEST_F(YoungestOldest, ThreeDifferentKidsOnThreeCakesEachCandleShowingADifferentAge) {
    // Kids 4, 4 again, 6, 4 and 6 again, 1; ages 5, 5 again, 9, 2.
    Game* game = play<Game>({3, 3, 5, 3, 5, 0, 3, 3, 7, 0});
    // All ten draws are used, the four refused ones included.
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    EXPECT_EQ(game->getKids(), (std::array<int, 3>{4, 6, 1}));
    EXPECT_EQ(game->getAges(), (std::array<int, 3>{5, 9, 2}));

    ASSERT_EQ(cakes(game).size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        MenuItem* cake = cakes(game)[i];
        EXPECT_EQ(pictureOf(cake), "cake_2.png");
        EXPECT_EQ(cake->getParent(), cakes(game)[0]->getParent());
        EXPECT_EQ(cake->getParent()->getParent(), game);
        // The cakes stand 250 apart, at x 326, 576 and 826, all at y 265. The cast comes before
        // the subtraction because an unsigned 0 - 1 would wrap.
        EXPECT_EQ(cake->getPosition(), Vec2(576 + 250 * (static_cast<float>(i) - 1), 640 - 375));
        const std::vector<engine::Sprite*> on = onCake(cake);
        ASSERT_EQ(on.size(), 2u);
        // Kid and age are matched by index, so the candle on a cake tells the age of the kid on
        // that same cake.
        EXPECT_EQ(pictureOf(on[0]), "candle-" + std::to_string(game->getAges()[i]) + ".png");
        EXPECT_EQ(on[0]->getPosition(), Vec2(kCake.width / 2, 240));
        EXPECT_EQ(pictureOf(on[1]), "ckid-" + std::to_string(game->getKids()[i]) + ".png");
        EXPECT_EQ(on[1]->getPosition(), Vec2(kCake.width / 2, 460));
    }

    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Random::clearScripts();
        Random::seedArc4(seed);
        Game* seeded = showUnderOverlay(Game::create(), Talo_Game::profile());
        // A set drops duplicates, so a size of 3 below means three different kids; the same goes
        // for the ages.
        const std::set<int> kids(seeded->getKids().begin(), seeded->getKids().end());
        const std::set<int> ages(seeded->getAges().begin(), seeded->getAges().end());
        EXPECT_EQ(kids.size(), 3u);
        EXPECT_EQ(ages.size(), 3u);
        // A set is sorted, so its first and last entries are the youngest and the oldest age
        // dealt.
        EXPECT_GE(*ages.begin(), 2);
        EXPECT_LE(*ages.rbegin(), 9);
        EXPECT_EQ(rightItems(seeded->getAnswers()).size(), 1u);
    }

    // A stream stuck on one value still deals three of each.
    Game* stuck = play<Game>(std::vector<uint32_t>(3000, 0));
    // Once drawing is given up, the lowest free number is taken: 1 was drawn, then 2 and 3 fill
    // in.
    EXPECT_EQ(stuck->getKids(), (std::array<int, 3>{1, 2, 3}));
    EXPECT_GE(logs().count("Talo_Game_Youngest_Oldest kids: no fitting draw"), 1u);
}

struct AskRow {
    bool oldest;
    // Index of the cake that answers the question, counted from the left.
    size_t right;
};

TEST_F(YoungestOldest, WithAges925TheOldestIsTheLeftCakeAndTheYoungestTheMiddleOneWrongTapsRepeat) {
    for (const AskRow& r : {AskRow{true, 0}, AskRow{false, 1}}) {
        SCOPED_TRACE(r.oldest ? "oldest" : "youngest");
        // The play asks what the flag says when it starts, so it is set before each play. The play
        // of the row before has turned it over.
        store().setBool("oldest_youngest", r.oldest);
        // Emptied so that the check after the wrong taps sees this row's calls alone.
        chainCalls.clear();
        Game* game = play<Game>(withAges(9, 2, 5));
        EXPECT_EQ(game->asksOldest(), r.oldest);
        listen(1);
        // Two rounds, so each wrong cake is tapped a second time after it has been corrected.
        for (int round = 0; round < 2; ++round) {
            for (size_t i = 0; i < 3; ++i) {
                if (i == r.right) continue;
                tapAndListen(cakes(game)[i], 0.1);
                expectHeard({{"click.mp3", 0}, {"correction", 0}});
            }
        }
        EXPECT_TRUE(chainCalls.empty());
        EXPECT_TRUE(stamps().empty());
        // Listens just past the next game, which is due at 6.5 seconds.
        tapAndListen(cakes(game)[r.right], 6.6);
        expectHeard(rightCake());
    }
}

TEST_F(YoungestOldest, TheRightCakeSingsTheKidsJumpAndNoCakeReactsAfterIt) {
    store().setBool("oldest_youngest", true);
    Game* game = play<Game>(withAges(3, 8, 4));
    listen(1);
    // Ages 3, 8, 4 with the oldest asked for make the middle cake right.
    MenuItem* right = cakes(game)[1];
    tapAndListen(right, 0.5);
    ASSERT_EQ(stars().size(), 1u);
    EXPECT_EQ(stars()[0]->getPosition(), right->getPosition());
    // The song's celebration: the overlay's stamps, the children frozen in their won look.
    EXPECT_EQ(stamps().size(), 2u);
    EXPECT_TRUE(look(3));
    EXPECT_TRUE(overlay()->getKids().isFrozen());

    for (MenuItem* cake : cakes(game)) tapWhileListening(cake);
    // With the 0.5 seconds from before, this reaches past the next game at 6.5. The three extra
    // taps, one of them on the right cake again, must add nothing to the expected list.
    listen(6.1);
    expectHeard(rightCake());
    EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
}

struct QuestionRow {
    const char* language;
    const char* text;
    const char* sound;
};

TEST_F(YoungestOldest, TheQuestionAlternatesFromPlayToPlayAFreshStoreAskingForTheYoungest) {
    testing_support::writeFile(assets / "zortalo.j",
                               R"({"who_oldest": {"fr": "Qui est le plus âgé ?"},
                                  "who_youngest": {"fr": "Qui est le plus jeune ?"}})");
    const QuestionRow rows[] = {
        {"en", "Do you know who is the youngest?", "game14-2.mp3"},
        {"en", "Do you know who is the oldest?", "game14-1.mp3"},
        {"fr", "Qui est le plus jeune ?", "fr_who_youngest.mp3"},
        {"fr", "Qui est le plus âgé ?", "fr_who_oldest.mp3"},
    };
    for (const QuestionRow& r : rows) {
        SCOPED_TRACE(r.text);
        speak(r.language);
        const bool before = store().getBool("oldest_youngest");
        // No draws are scripted, since neither the text nor the sound depends on which kids or
        // ages are dealt.
        play<Game>({});
        EXPECT_EQ(store().getBool("oldest_youngest"), !before);
        ASSERT_EQ(questionLabels().size(), 1u);
        EXPECT_EQ(questionLabels()[0]->getString(), r.text);
        listen(1);
        expectHeard({{r.sound, 0.5}});
        tapNode(overlay()->getSpeakerButton());
        // Only the latest effect is looked at, because the question spoken at the start is already
        // in the record.
        EXPECT_EQ(effects().back(), r.sound);
    }
}

}  // namespace
