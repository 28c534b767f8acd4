/*
 * Plays the prop game on scripted deals, checking the layout, the choice of kid, the question
 * sounds and the outcome of each kind of drop. A deal draws the asked prop, its slot, the other
 * props and then the kid, with repeats drawn again. The kid is remembered in the store between
 * games, so the order in which games are created matters. An invisible marker on the kid shows
 * where the right prop has to come to rest.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/games/Talo_Game_Give_Prop.h"
#include "shell/GameOverlay.h"
#include "PartyGameHarness.h"

namespace {

using engine::Random;
using engine::Vec2;
using Game = Talo_Game_Give_Prop;

// The height puts the kid's centre at 300 / 2 + 25 = 175, and the marker's expected height of 252
// is 77 above that.
constexpr engine::Size kKid{150, 300};

class GiveProp : public testing_support::PartyGameHarness {
protected:
    void SetUp() override {
        PartyGameHarness::SetUp();
        numberedPictures("prop-", 1, 3, ".png", engine::Size(120, 60));
        numberedPictures("kid-", 1, 7, ".png", kKid);
    }
    // Slots count from the left and say nothing about the prop number: in kDeal slot 0 holds prop
    // 3.
    static DragPiece* prop(Game* game, int i) { return game->pieces()[static_cast<size_t>(i)].get(); }
};

// The hat asked, in slot 0; the others 1 and 2 (3 drawn again); kid 6.
const std::vector<uint32_t> kDeal = {2, 0, 2, 0, 1, 5};

TEST_F(GiveProp, ThreePropsOnceEachAKidAndTheInvisibleMarkerOfTheAskedOne) {
    Game* game = play<Game>(kDeal);
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    EXPECT_EQ(game->getAsked(), 3);
    EXPECT_EQ(tags(game), (std::vector<int>{3, 1, 2}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(prop(game, i)->getPosition(), Vec2(326 + 250 * static_cast<float>(i), 425));
        EXPECT_EQ(pictureOf(prop(game, i)), "prop-" + std::to_string(tags(game)[static_cast<size_t>(i)]) + ".png");
    }
    EXPECT_EQ(game->getKidPicture(), 6);
    EXPECT_EQ(pictureOf(game->getKid()), "kid-6.png");
    EXPECT_EQ(game->getKid()->getPosition(), Vec2(576, 175));
    EXPECT_EQ(pictureOf(game->getMarker()), "prop-3.png");
    EXPECT_EQ(game->getMarker()->getPosition(), Vec2(576, 252));
    EXPECT_EQ(game->getMarker()->getOpacity(), 0);
    ASSERT_FALSE(questionLabels().empty());
    EXPECT_EQ(questionLabels().back()->getString(), "Can you put the hat on this kid?");
    listen(2);
    expectHeard({{"game12-part1.mp3", 0.5}, {"game12-hat.mp3", 0.5 + Game::kSecondPartAfter}});

    // The kid of the scripted game above is still in the store, so the first seeded game must
    // already avoid 6. Each later game is compared with the one before it.
    int last = 6;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Random::clearScripts();
        Random::seedArc4(seed);
        Game* seeded = showUnderOverlay(Game::create(), Talo_Game::profile());
        EXPECT_NE(seeded->getKidPicture(), last);
        last = seeded->getKidPicture();
        const std::vector<int> shown = tags(seeded);
        EXPECT_EQ(std::set<int>(shown.begin(), shown.end()), (std::set<int>{1, 2, 3}));
    }
}

TEST_F(GiveProp, TheKidIsNeverTheStoredOne) {
    store().setInt(Game::kKidKey, 3);
    // Prop 1 goes to slot 1 and props 2 and 3 fill the rest. The kid draw 2 gives the stored kid 3
    // and is repeated, and the draw 3 then gives kid 4.
    Game* game = play<Game>({0, 1, 1, 2, 2, 3});
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    EXPECT_EQ(game->getKidPicture(), 4);
    EXPECT_EQ(store().getInt(Game::kKidKey), 4);
}

TEST_F(GiveProp, OtherLanguagesAskInOneSound) {
    speak("ru");
    play<Game>({0, 1, 1, 2, 0});
    listen(2);
    expectHeard({{"ru_put_mustash.mp3", 0.5}});
}

TEST_F(GiveProp, TheRightPropSnapsOntoTheMarkerWhileTheSparklesBurstWhereTheFingerLetGo) {
    Game* game = playAsked<Game>(kDeal, Game::kSecondPartAfter);
    addBelow();
    DragPiece* hat = prop(game, 0);
    // The finger lifts at (606, 135), apart from both the kid's centre (576, 175) and the marker
    // (576, 252), so the checks below can tell which point the hat and the sparkles each use.
    const Vec2 fingerUp = game->getKid()->getPosition() + Vec2(30, -40);
    press(1, hat->getPosition() + Vec2(10, 5));
    moveTo(1, fingerUp);
    startListening();
    touchEnd(1);
    listen(GameOverlay::kFinalAfter + GameOverlay::kNextAfter + 0.1);
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard[0].sound, "magic.mp3");
    EXPECT_EQ(heard[1].sound, "praise");
    EXPECT_EQ(heard[2].sound, "click.mp3");
    EXPECT_EQ(heard.back().sound, "next game");
    EXPECT_EQ(hat->getPosition(), game->getMarker()->getPosition());
    EXPECT_FLOAT_EQ(hat->getScale(), 1);
    ASSERT_FALSE(stars().empty());
    EXPECT_EQ(stars().front()->getPosition(), fingerUp);

    press(2, prop(game, 1)->getPosition());
    EXPECT_EQ(game->drag().held(), nullptr);
    // The press that took the hat never reached the layer below; the one counted touch is the
    // press after the answer.
    EXPECT_EQ(below->touches, 1);
    release(2);
}

TEST_F(GiveProp, AWrongPropOnTheKidOrAnyPropElsewhereGlidesBackWithTheCorrection) {
    Game* game = playAsked<Game>(kDeal, Game::kSecondPartAfter);
    struct Drop {
        int prop;
        Vec2 to;
    };
    // The first drop puts a wrong prop on the kid's centre. The second lets go of the asked hat at
    // (150, 150), far left of the kid, whose picture spans x 501 to 651, so being the right prop
    // is not enough.
    for (const Drop& drop : {Drop{1, Vec2(576, 175)}, Drop{0, Vec2(150, 150)}}) {
        SCOPED_TRACE(drop.prop);
        DragPiece* piece = prop(game, drop.prop);
        const Vec2 home = piece->getPosition();
        dropAndListen(piece, drop.to, DragPieces::kHomeSeconds);
        expectHeard({{"correction", 0}, {"click.mp3", 0}});
        EXPECT_EQ(piece->getPosition(), home);
        EXPECT_FLOAT_EQ(piece->getScale(), 1);
        // Lets another second pass before the next prop is taken.
        listen(1);
    }
}

}  // namespace
