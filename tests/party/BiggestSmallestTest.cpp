/*
 * Checks a game that lays out eight copies of one gift picture in two rows of four and asks for
 * the biggest or the smallest. play() scripts the draws and makes the game under a party overlay;
 * a stored flag picks the question and is flipped by the play, so a test that needs a certain
 * question sets it beforehand. One gift gets the size that answers the question, and the other
 * seven draw theirs from a range that doesn't reach it. The tap tests compare sounds, stars and
 * the pending finish, and the last test gets the game from the set registry instead.
 */
#include <string>
#include <vector>

#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/SetCatalog.h"
#include "sets/party/Talo_Game.h"
#include "sets/party/games/Talo_Game_Biggest_Smallest.h"
#include "shell/OverlayHarness.h"

namespace {

using engine::MenuItem;
using engine::Random;
using engine::Vec2;
using Game = Talo_Game_Biggest_Smallest;

// The six pictures share one size, so the scale alone decides how large a gift looks: 180 by 162
// at 0.9 and 60 by 54 at 0.3.
constexpr engine::Size kGiftSize{200, 180};

class BiggestSmallest : public testing_support::OverlayHarness {
protected:
    void SetUp() override {
        OverlayHarness::SetUp();
        for (int p = 1; p <= 6; ++p) engine::TextureCache::shared().addVirtual("gift" + std::to_string(p) + ".png", kGiftSize);
    }
    // The game under a recording party overlay, made after the draws are scripted.
    Game* play(const std::vector<uint32_t>& draws) { return playScripted<Game>(draws, Talo_Game::profile()); }
    // The items come in slot order: 0 to 3 are the upper row from left to right, 4 to 7 the lower
    // one.
    std::vector<MenuItem*> gifts(Game* game) const { return game->getAnswers().items(); }
    MenuItem* rightGift(Game* game) const { return firstAnswer(game->getAnswers(), true); }
    static std::string pictureOf(MenuItem* gift) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(gift);
        auto* sprite = item ? dynamic_cast<engine::Sprite*>(item->getNormalImage()) : nullptr;
        return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string();
    }
};

// One play's draws: the picture, the right slot, then each other gift's size in slot order.
struct DealRow {
    const char* name;
    bool storedBefore;  // "rdmBigSmall"
    std::vector<uint32_t> draws;
    float width, height;  // the window
    const char* picture;
    int right;
    float rightScale;
    std::vector<float> otherScales;
};

TEST_F(BiggestSmallest, TheDrawsGiveOnePictureTheRightGiftsPlaceAndSizesEveryGiftStandingOnItsRowLine) {
    // The first draw gives picture draw % 6 + 1, the second the right slot, and the other seven
    // the sizes 0.45 + 0.1 * (draw % 4). In the first row 2 gives gift3, 5 is the slot, and 0, 1,
    // 2, 3 give 0.45, 0.55, 0.65, 0.75. In the last row 9 wraps to 1 and gives 0.55.
    const DealRow rows[] = {
        {"biggest", false, {2, 5, 0, 1, 2, 3, 0, 1, 2}, 1152, 640, "gift3.png", 5, 0.9f,
         {0.45f, 0.55f, 0.65f, 0.75f, 0.45f, 0.55f, 0.65f}},
        {"smallest", true, {5, 0, 3, 3, 3, 3, 3, 3, 3}, 1152, 640, "gift6.png", 0, 0.3f,
         {0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f}},
        {"smallest on a wide window", true, {0, 7, 9, 6, 5, 4, 3, 2, 1}, 1600, 640, "gift1.png", 7, 0.3f,
         {0.55f, 0.65f, 0.55f, 0.45f, 0.75f, 0.65f, 0.55f}},
    };
    for (const DealRow& r : rows) {
        SCOPED_TRACE(r.name);
        setWindow(r.width, r.height);
        store().setBool("rdmBigSmall", r.storedBefore);
        Game* game = play(r.draws);
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(game->asksSmallest(), r.storedBefore);
        EXPECT_EQ(store().getBool("rdmBigSmall"), !r.storedBefore);

        const std::vector<MenuItem*> all = gifts(game);
        ASSERT_EQ(all.size(), 8u);
        size_t other = 0;
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            MenuItem* gift = all[i];
            EXPECT_EQ(pictureOf(gift), r.picture);
            EXPECT_EQ(game->getAnswers().isRight(gift), i == r.right);
            // other moves on just for the wrong gifts, so otherScales holds seven entries and has
            // none for the right slot.
            EXPECT_FLOAT_EQ(gift->getScale(), i == r.right ? r.rightScale : r.otherScales[other++]);
            // Alone in a menu at the game's origin.
            ASSERT_NE(gift->getParent(), nullptr);
            EXPECT_EQ(gift->getParent()->getChildrenCount(), 1u);
            EXPECT_EQ(gift->getParent()->getParent(), game);
            EXPECT_EQ(gift->getParent()->getPosition(), Vec2(0, 0));
            // The bottom edge on the row's line, the column from the middle of the visible area.
            const float w = r.width, h = r.height;
            // At a height of 640 the two lines are y 345 and 125. The columns keep their distance
            // from the middle as the window widens: 276 to 876 at a width of 1152, 500 to 1100 at
            // 1600.
            const float rowLine = i < 4 ? h / 2 + 25 : h / 2 - 195;
            const float columns[] = {w / 2 - 300, w / 2 - 100, w / 2 + 100, w / 2 + 300};
            EXPECT_FLOAT_EQ(gift->getPositionX(), columns[i % 4]);
            EXPECT_NEAR(gift->boundingBox().origin.y, rowLine, 1e-3);
            // Gifts of different sizes share a bottom line and not a centre line: in the lower row
            // the centre is at 125 + 81 = 206 for a scale of 0.9 and at 125 + 40.5 = 165.5 for
            // 0.45.
            EXPECT_NEAR(gift->getPositionY() - kGiftSize.height * gift->getScale() / 2, rowLine, 1e-3);
        }
    }
}

TEST_F(BiggestSmallest, TheRightGiftIsNeverTheSizeOfAnotherWhateverTheDraws) {
    for (bool smallest : {false, true}) {
        // d takes the right gift through the eight slots and shifts the other sizes along with it.
        // The strict comparison below can hold for any draw because 0.9 lies above the top size of
        // 0.75 and 0.3 below the bottom size of 0.45.
        for (uint32_t d = 0; d < 8; ++d) {
            store().setBool("rdmBigSmall", smallest);
            Game* game = play({d, d, d, d + 1, d + 2, d + 3, d + 4, d + 5, d + 6});
            const float right = rightGift(game)->getScale();
            for (MenuItem* gift : gifts(game)) {
                if (gift == rightGift(game)) continue;
                EXPECT_GE(gift->getScale(), 0.45f - 1e-6);
                EXPECT_LE(gift->getScale(), 0.75f + 1e-6);
                EXPECT_TRUE(smallest ? right < gift->getScale() : right > gift->getScale());
            }
        }
    }
}

TEST_F(BiggestSmallest, TheQuestionAlternatesFromPlayToPlayAndIsSpokenHalfASecondAfterTheShowAndByTheSpeaker) {
    testing_support::writeFile(assets / "zortalo.j",
                               R"({"touch_biggest": {"fr": "Touche le plus gros cadeau !"},
                                  "touch_smallest": {"fr": "Touche le plus petit cadeau !"}})");
    struct Row {
        const char* language;
        const char* text;
        const char* sound;
    };
    // Fresh store: the biggest first, then the smallest, then the biggest again.
    const Row rows[] = {
        {"en", "Touch the biggest gift!", "game1-1.mp3"},
        {"en", "Touch the smallest gift!", "game1-2.mp3"},
        {"fr", "Touche le plus gros cadeau !", "fr_touch_biggest.mp3"},
        {"fr", "Touche le plus petit cadeau !", "fr_touch_smallest.mp3"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        speak(r.language);
        // The question comes from the stored flag and not from a draw, so nothing needs scripting
        // here.
        play({});
        audio().clearRecord();
        expectAsked(r.text, r.sound, false);
    }
}

TEST_F(BiggestSmallest, AnyNumberOfWrongTapsEachClickAndAreCorrectedTheGiftsStayAndTheGameGoesOn) {
    // Just the picture and right slot 3 are scripted. The other sizes are noted from the gifts
    // themselves, so the comparison at the end needs no fixed values.
    Game* game = play({0, 3});
    seconds(1);
    std::vector<MenuItem*> wrong;
    std::vector<float> scales;
    std::vector<Vec2> places;
    for (MenuItem* gift : gifts(game)) {
        if (game->getAnswers().isRight(gift)) continue;
        wrong.push_back(gift);
        scales.push_back(gift->getScale());
        places.push_back(gift->getPosition());
    }
    ASSERT_EQ(wrong.size(), 7u);
    // Three of them, each twice.
    for (int tap = 0; tap < 6; ++tap) {
        SCOPED_TRACE(tap);
        audio().clearRecord();
        tapNode(wrong[tap % 3]);
        EXPECT_EQ(sounds(), (std::vector<std::string>{"click.mp3", "correction"}));
        EXPECT_TRUE(look(4));
        EXPECT_FALSE(game->isAnswered());
        seconds(0.3);
    }
    // A second's wait lets a movement started by the last tap finish before sizes and places are
    // compared with those noted at the start.
    seconds(1);
    for (size_t i = 0; i < wrong.size(); ++i) {
        EXPECT_FLOAT_EQ(wrong[i]->getScale(), scales[i]);
        EXPECT_EQ(wrong[i]->getPosition(), places[i]);
    }
    EXPECT_TRUE(stars().empty());
    EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
    EXPECT_TRUE(chainCalls.empty());
}

TEST_F(BiggestSmallest, TheRightTapWinsTheOthersVanishAndFromThenOnEveryTapDoesNothing) {
    Game* game = play({1, 6});
    seconds(1);
    MenuItem* right = rightGift(game);
    ASSERT_EQ(right, gifts(game)[6]);
    audio().clearRecord();
    tapNode(right);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"click.mp3", "praise", "magic.mp3"}));
    EXPECT_TRUE(game->isAnswered());
    ASSERT_EQ(stars().size(), 1u);
    EXPECT_EQ(stars()[0]->getPosition(), right->getPosition());
    EXPECT_TRUE(pending(&GameOverlay::finalAnswer));

    // Taps while the others shrink, and after, the right gift's included.
    for (double wait : {0.05, 0.4}) {
        // The first round of taps comes 0.05 seconds after the win, the second 0.4 seconds later.
        // Gifts already shrunk to 0.01 or less are left out, as there is hardly anything left to
        // tap.
        seconds(wait);
        audio().clearRecord();
        for (MenuItem* gift : gifts(game)) {
            if (gift->getScale() > 0.01f) tapNode(gift);
        }
        EXPECT_TRUE(effects().empty());
        EXPECT_EQ(stars().size(), 1u);
    }
    // The right gift is at 0.9 because a fresh store asks for the biggest. The others shrink to 0
    // but stay in the answer list.
    for (MenuItem* gift : gifts(game)) EXPECT_FLOAT_EQ(gift->getScale(), gift == right ? 0.9f : 0.0f);

    seconds(4);
    EXPECT_EQ(chainCalls, std::vector<std::string>{"next 1"});
}

TEST_F(BiggestSmallest, ThePartyCatalogueOffersItAsGame1UnderThePartyOverlay) {
    // The registration has to come before the lookups, which ask the registry for the set by name
    // and game number.
    SetCatalog::registerAll();
    ASSERT_TRUE(SetRegistry::hasGameScene("Talo", 1));
    engine::Scene* scene = SetRegistry::gameScene("Talo", 1);
    ASSERT_NE(scene, nullptr);
    auto* game = dynamic_cast<Game*>(scene->getChildByTag(OverlayGame::kTag));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getGameId(), 1);
    // The overlay sits beside the game as another child of the scene. The cast gives null for a
    // child of a different type, so this checks the kind of overlay and not just its tag.
    EXPECT_NE(dynamic_cast<Talo_Game*>(scene->getChildByTag(GameOverlay::kTag)), nullptr);
}

}  // namespace
