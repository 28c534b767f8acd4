/*
 * Runs one set of tests over two party sorting games, candies into bags and fruit into cups, with
 * their differences held in the Sorting table. Each test deals the same scripted kinds, looks
 * pieces up by index and holders by tag, and drives them with press, move and release. Sounds are
 * judged by name and by time since the release, so listening has to start just before the finger
 * lifts. Between them the tests cover the layout, the short drag, right and wrong drops, the win,
 * a cancelled touch and the spoken question.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/games/Talo_Game_Sort_Candies.h"
#include "sets/party/games/Talo_Game_Sort_Fruit.h"
#include "PartyGameHarness.h"

namespace {

using engine::Sprite;
using engine::Vec2;

// One sorting game: how to make it and what it shows.
struct Sorting {
    const char* name;
    // A plain function pointer, since the table is built before any fixture exists; the harness to
    // play on is passed in at the call.
    PartySortingGame* (*play)(testing_support::PartyGameHarness& h, const std::vector<uint32_t>& draws);
    const char* piece;   // picture before the kind
    // Also a picture prefix: "bag-" with kind 7 makes bag-7.png.
    const char* holder;
    std::vector<int> perKind;  // pieces of the first, second and third kind
    // The scale of a piece lying in place, and the one it has grown to by 0.15 seconds after it is
    // taken.
    float rest;
    float lift;
    // The name a drag of a piece of kind 3 says in English.
    const char* kind3Name;
    const char* question;
    const char* questionSound;
    const char* frenchQuestionSound;
};

class PartySorting : public testing_support::PartyGameHarness, public ::testing::WithParamInterface<Sorting> {
public:
    // Gives every game the same signature for the table. The downcast holds only because deal()
    // passes the running PartySorting itself; another harness must not be passed here.
    template <class Game>
    static PartySortingGame* start(testing_support::PartyGameHarness& h, const std::vector<uint32_t>& draws) {
        return static_cast<PartySorting&>(h).play<Game>(draws);
    }

protected:
    void SetUp() override {
        PartyGameHarness::SetUp();
        // The pictures of both games are set up whichever one is running, for all kinds from 1 to
        // 7, since the draws may pick any of them.
        for (const char* piece : {"lolli-", "fr"}) numberedPictures(piece, 1, 7, ".png", engine::Size(80, 100));
        for (const char* holder : {"bag-", "bowl-"}) numberedPictures(holder, 1, 7, ".png", engine::Size(200, 150));
    }
    // Kinds 3, 5 and 7 (3 drawn twice); holders 7, 5 and 3 (1 is no kind shown, 7 comes twice).
    PartySortingGame* deal() { return GetParam().play(*this, {2, 2, 4, 6, 0, 6, 4, 6, 2}); }

    static DragPiece* piece(PartySortingGame* game, size_t k) { return game->pieces()[k].get(); }
    // Gives null for a kind without a holder, and the callers use the result unchecked, so ask
    // only for 3, 5 or 7 after deal().
    static Sprite* holderOf(PartySortingGame* game, int kind) {
        for (Sprite* holder : game->getHolders())
            if (holder->getTag() == kind) return holder;
        return nullptr;
    }
    // Takes the piece at its centre and lets it go with its centre at `to`; the clock starts at
    // the release.
    void dropAndListen(DragPiece* p, const Vec2& to) {
        press(1, p->getPosition());
        moveTo(1, to);
        startListening();
        touchEnd(1);
    }
    // A second later the piece is back where it was taken, at its rest scale and draggable, and
    // nothing was heard.
    void expectHomeInSilence(DragPiece* p, const Vec2& home) {
        // Counts on the caller having started to listen before the release or cancel; otherwise
        // sounds of the pick-up could break the silence.
        listen(1);
        expectHeard({});
        EXPECT_EQ(p->getPosition(), home);
        EXPECT_FLOAT_EQ(p->getScale(), GetParam().rest);
        EXPECT_TRUE(p->draggable);
    }
};

const Sorting kSortings[] = {
    {"candies", &PartySorting::start<Talo_Game_Sort_Candies>, "lolli-", "bag-", {3, 3, 3}, 1.0f, 1.3f, "co3.mp3",
     "Can you match the candies to the goody bags?", "game11.mp3", "fr_put_candy_bag.mp3"},
    {"fruit", &PartySorting::start<Talo_Game_Sort_Fruit>, "fr", "bowl-", {5, 4, 4}, 0.6f, 0.75f, "fruits3.mp3",
     "Can you sort the party fruits into their cups?", "game16-part1.mp3", "fr_put_fruit_cup.mp3"},
};

TEST_P(PartySorting, ThePiecesKindsTakeTurnsAndTheHoldersShowTheThreeKindsOnceEach) {
    const Sorting& s = GetParam();
    PartySortingGame* game = deal();
    // All nine draws must be used, which shows that the repeats and the kind not on show were
    // drawn again and not replaced some other way.
    EXPECT_EQ(engine::Random::scriptedArc4Remaining(), 0u);
    EXPECT_EQ(game->getKinds(), (std::array<int, 3>{3, 5, 7}));
    std::map<int, int> count;
    for (size_t k = 0; k < game->pieces().size(); ++k) {
        DragPiece* p = piece(game, k);
        const int kind = game->getKinds()[k % 3];
        EXPECT_EQ(p->getTag(), kind) << k;
        EXPECT_EQ(pictureOf(p), s.piece + std::to_string(kind) + ".png");
        EXPECT_FLOAT_EQ(p->getScale(), s.rest);
        ++count[kind];
    }
    EXPECT_EQ((std::vector<int>{count[3], count[5], count[7]}), s.perKind);

    const std::vector<Sprite*>& holders = game->getHolders();
    ASSERT_EQ(holders.size(), 3u);
    const float w = game->visibleSize().width;
    for (size_t j = 0; j < 3; ++j) {
        const int kind = std::vector<int>{7, 5, 3}[j];
        EXPECT_EQ(holders[j]->getTag(), kind);
        EXPECT_EQ(pictureOf(holders[j]), s.holder + std::to_string(kind) + ".png");
        // Only the first place is cut to a whole number, then the steps are 250. A visible width
        // of 1152 would give 321, 571 and 821.
        EXPECT_FLOAT_EQ(holders[j]->getPositionX(), std::trunc(w / 2 - 255) + 250 * static_cast<float>(j));
        EXPECT_FLOAT_EQ(holders[j]->getPositionY(), 75 + 25);
    }
    // The holders come after the pieces, so they are drawn above those at rest.
    const auto& children = game->getChildren();
    const auto at = [&children](engine::Node* node) { return std::find(children.begin(), children.end(), node); };
    for (const auto& p : game->pieces()) EXPECT_LT(at(p.get()), at(holders[0]));
    EXPECT_EQ(s.question, questionLabels()[0]->getString());
}

// Pins the lower side of the drag limit: 39 from the pick-up is not yet a drag, so neither a name
// nor a correction may follow. The next test has the other side, where exactly 40 is judged.
TEST_P(PartySorting, AReleaseUnderFortyFromThePickUpGlidesHomeToTheRestScaleInSilence) {
    const Sorting& s = GetParam();
    PartySortingGame* game = deal();
    listen(1);
    DragPiece* p = piece(game, 0);
    const Vec2 home = p->getPosition();
    press(1, home);
    listen(0.15);
    EXPECT_FLOAT_EQ(p->getScale(), s.lift);
    moveTo(1, home + Vec2(0, -39));
    startListening();
    touchEnd(1);
    expectHomeInSilence(p, home);
}

TEST_P(PartySorting, ADropOnTheNearestHolderOfItsKindIsRightAndTheOthersAreWrong) {
    const Sorting& s = GetParam();
    PartySortingGame* game = deal();
    listen(1);
    // Piece 2 is of kind 7, piece 0 of kind 3 (the first holder is 7's, the last 3's).
    DragPiece* seven = piece(game, 2);
    DragPiece* three = piece(game, 0);
    const Vec2 threeHome = three->getPosition();

    // Onto another holder: the name, the click, home, the correction half a second later.
    dropAndListen(three, holderOf(game, 5)->getPosition());
    listen(0.6);
    // The second number is the time in seconds since the release, so the name and the click belong
    // to the letting go itself and only the correction waits.
    expectHeard({{s.kind3Name, 0}, {"click.mp3", 0}, {"correction", 0.5}});
    EXPECT_EQ(three->getPosition(), threeHome);
    EXPECT_FLOAT_EQ(three->getScale(), s.rest);
    listen(1.5);

    // Exactly forty away, onto no holder, is a drag as well.
    dropAndListen(three, threeHome + Vec2(0, -40));
    listen(0.6);
    expectHeard({{s.kind3Name, 0}, {"click.mp3", 0}, {"correction", 0.5}});
    listen(1.5);

    // Across two holders the nearer centre counts: 119 from 7's, 131 from 5's.
    const Vec2 between = holderOf(game, 7)->getPosition() + Vec2(119, 0);
    // Piece 1 is of kind 5, so it is wrong here although 5's holder is near. The table has no name
    // for kind 5, so only the number of sounds and the last one are checked.
    dropAndListen(piece(game, 1), between);
    listen(0.6);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard.back().sound, "correction");
    listen(1.5);

    const int starsBefore = static_cast<int>(stars().size());
    // The same spot is right for kind 7, which proves that the nearer holder decided both drops.
    dropAndListen(seven, between);
    listen(0.1);
    // Shrinking is still under way after 0.1 seconds and done by 0.2; checking both tells a glide
    // from a jump.
    EXPECT_GT(seven->getScale(), 0);
    listen(0.1);
    EXPECT_FLOAT_EQ(seven->getScale(), 0);
    EXPECT_FALSE(seven->draggable);
    listen(0.4);
    // The first of the four is the name of kind 7, which the table does not hold, so the checks
    // begin at the second.
    ASSERT_EQ(heard.size(), 4u) << describe();
    EXPECT_EQ(heard[1].sound, "magic.mp3");
    EXPECT_EQ(heard[2].sound, "click.mp3");
    EXPECT_EQ(heard[3].sound, "praise");
    EXPECT_NEAR(heard[3].at, 0.5, 1.5 * kFrame);
    ASSERT_EQ(static_cast<int>(stars().size()), starsBefore + 1);
    // A drop that does not end the game sparkles where the piece was let go, not at the holder's
    // centre.
    EXPECT_EQ(stars().back()->getPosition(), between);
    // The wrong drops before have not lowered the count: 8 candies or 12 fruits remain.
    EXPECT_EQ(game->getLeft(), static_cast<int>(game->pieces().size()) - 1);
}

TEST_P(PartySorting, TheLastRightDropWinsAtOnceWithTheSparklesOnTheHolderThePraiseStillFollowing) {
    PartySortingGame* game = deal();
    listen(1);
    const size_t n = game->pieces().size();
    // Puts away all pieces but the last, each on the holder of its own tag, so the win can hang on
    // one drop.
    for (size_t k = 0; k + 1 < n; ++k) {
        dropAndListen(piece(game, k), holderOf(game, piece(game, k)->getTag())->getPosition());
        listen(0.3);
    }
    EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
    DragPiece* last = piece(game, n - 1);
    Sprite* holder = holderOf(game, last->getTag());
    // Let go off centre on purpose, so that the sparkles' place tells the holder's centre from the
    // drop point.
    dropAndListen(last, holder->getPosition() + Vec2(30, 20));
    EXPECT_TRUE(pending(&GameOverlay::finalAnswer));
    EXPECT_EQ(stars().back()->getPosition(), holder->getPosition());
    listen(0.6);
    // Only a lower bound, since the drops are 0.3 seconds apart and a praise takes 0.5, so one
    // from the drop before may still sound now. For the same reason the praise is looked for at
    // the end of the list.
    ASSERT_GE(heard.size(), 4u);
    const std::vector<std::string> atOnce = {heard[1].sound, heard[2].sound, heard[3].sound};
    EXPECT_EQ(atOnce, (std::vector<std::string>{"magic.mp3", "magic.mp3", "click.mp3"}));
    EXPECT_EQ(heard.back().sound, "praise");
    EXPECT_NEAR(heard.back().at, 0.5, 1.5 * kFrame);
    EXPECT_EQ(game->getLeft(), 0);
    // Nothing is left to take.
    press(1, last->getPosition());
    EXPECT_EQ(game->drag().held(), nullptr);
    touchEnd(1);
}

// The piece hangs over its own holder when the touch is cancelled, where a release would have been
// a right drop; going home shows that a cancel skips the judging altogether.
TEST_P(PartySorting, ACancelledDragGoesHomeWithNothingJudged) {
    PartySortingGame* game = deal();
    listen(1);
    DragPiece* p = piece(game, 0);
    const Vec2 home = p->getPosition();
    press(1, home);
    moveTo(1, holderOf(game, p->getTag())->getPosition());
    startListening();
    touchCancel(1);
    expectHomeInSilence(p, home);
}

TEST_P(PartySorting, TheQuestionAndOutsideEnglishTheNames) {
    const Sorting& s = GetParam();
    deal();
    expectQuestion(s.question, s.questionSound);

    speak("fr");
    // Dealt anew after the change of language, so that the whole game is made in French.
    PartySortingGame* game = deal();
    listen(1);
    startListening();
    tapWhileListening(overlay()->getSpeakerButton());
    listen(0.1);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().sound, s.frenchQuestionSound);
    dropAndListen(piece(game, 0), holderOf(game, 3)->getPosition());
    // Outside English a candy still says its colour, but a fruit has no name spoken. Nothing is
    // listened to after the release, so the praise due half a second later is not in either list.
    if (std::string(s.name) == "fruit")
        expectHeard({{"magic.mp3", 0}, {"click.mp3", 0}});
    else
        expectHeard({{"fr_co3.mp3", 0}, {"magic.mp3", 0}, {"click.mp3", 0}});
}

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores, and it must differ from row to row.
INSTANTIATE_TEST_SUITE_P(Games, PartySorting, ::testing::ValuesIn(kSortings),
                         [](const ::testing::TestParamInfo<Sorting>& info) { return std::string(info.param.name); });

}  // namespace
