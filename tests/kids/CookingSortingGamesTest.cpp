/*
 * Plays the kids' cooking sorting games through simulated fingers and frames and checks what they
 * do: which drops count, what returns home, what sounds and when. Each test first scripts the
 * random draws a game consumes while it is set up, so that a piece's index tells its slot and
 * kind, then shows the game, drags pieces and reads positions, scales, played effects and logs.
 * The script must list draws in the order the game asks for them, because one extra or missing
 * draw shifts all that follow. Behaviour common to several games runs from parameter tables;
 * slots, berries, breads, steam and the fruit pop have tests of their own.
 */
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "kids/CookingSortingHarness.h"
#include "sets/cooking/Orvi_Game10.h"
#include "sets/cooking/Orvi_Game15.h"
#include "sets/cooking/Orvi_Game17.h"
#include "sets/cooking/Orvi_Game18.h"
#include "sets/cooking/Orvi_SortingGame.h"
#include "shell/DrawAgain.h"

namespace {

using engine::Vec2;

// What a sorting game draws while it is set up: the draws before its pieces, then for every
// piece its picture's number where it draws one and its slot.
struct SortingSetUp {
    // Draws consumed once, before the first piece; game 15 needs two, the pop picture and then the
    // fruit.
    std::vector<uint32_t> before;
    // When true, each piece takes two kinds of draw, its picture and then its slot, so the script
    // must interleave them.
    bool drawsPictures;
    int pieces;
    // False means the pieces take no draws at all, so the script ends after `before`.
    bool hasSlots = true;
};

// The numbers here mirror each game's own setup. If a game gains a piece or a draw, its row has to
// change with it, or the scripted values land on the wrong questions.
SortingSetUp setUpOf(int game) {
    switch (game) {
        case 9:
            return {{}, false, 12};
        case 10:
            return {{}, true, 9};
        case 12:
            return {{}, true, 10};
        case 13:
            return {{}, true, 11};
        case 15:
            // The first pop picture; limes.
            return {{0, 1}, false, 12};
        case 17:
            // Blueberries.
            return {{0}, false, 11};
        case 18:
            // Four breads.
            return {{2}, false, 4, false};
    }
    // ADD_FAILURE does not stop the test, so an empty set-up is returned: zero pieces, which makes
    // inSlotOrder yield an empty script.
    ADD_FAILURE() << "no sorting game " << game;
    return {};
}

// Piece i on slot i; each piece's tries are the slots already taken, then its own.
std::vector<uint32_t> inSlotOrder(const SortingSetUp& s, bool hitTakenSlots = false) {
    // Examples: game 17 gives 0 for the berry, then 0, 1, 2 and so on to 10; game 10 gives 0,0,
    // 0,1, 0,2, where the first of each pair is the picture.
    std::vector<uint32_t> draws = s.before;
    for (int i = 0; i < s.pieces && s.hasSlots; ++i) {
        if (s.drawsPictures) draws.push_back(0);
        // Piece 2 then tries 0 and 1, both taken, before its own 2. For 12 pieces this adds 66
        // draws that the game has to reject.
        if (hitTakenSlots)
            for (int taken = 0; taken < i; ++taken) draws.push_back(static_cast<uint32_t>(taken));
        draws.push_back(static_cast<uint32_t>(i));
    }
    return draws;
}

// Common fixture: it adds a clean berry memory and the slot-order script to the harness, so piece
// indexes in the tests are stable.
class CookingSorting : public testing_support::CookingSortingHarness {
protected:
    void SetUp() override {
        CookingSortingHarness::SetUp();
        // A remembered blueberry would make game 17 reject the scripted berry draw 0 and take the
        // first slot draw as its next try, which would shift every slot.
        store().remove(Orvi_Game17::kLastBerryKey);
    }

    Orvi_SortingGame* showSorting(int game) { return showGame<Orvi_SortingGame>(game, inSlotOrder(setUpOf(game))); }
};

// ---- The six sorting games as one table --------------------------------------------------------

struct SortingRow {
    // Becomes the test's suffix, so it may hold only letters, digits and underscores and must be
    // unique in the table.
    const char* name;
    int game;
    // A piece that never counts, or −1 where every piece does (the breads).
    int wrongPiece;
    // Index of a piece that counts; it relies on the slot-order script and on pictures drawn as 0.
    int rightPiece;
    const char* rightEffect;
    // Where a right piece is let go, with the finger on its centre.
    Vec2 into;
    // Time from the drop until the piece's scale reaches 0, checked on both sides of that moment.
    float vanishSeconds;
    // Held, and after a drop that did not count.
    float liftedScale;
    // May differ from the lifted scale: in games 9 and 10 a piece is held at 1.0 and rests at 0.8
    // after a miss.
    float scaleAfterMiss;
    // Whether a piece let go near its start brings the correction.
    bool tapCorrects;
    // How many right pieces finish the game. For game 18 it follows from the scripted draw: 2
    // gives four breads.
    int needed;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failures instead
// of its raw bytes, so it must stay in the row's namespace.
void PrintTo(const SortingRow& row, std::ostream* os) { *os << row.name; }

// Game 15 has no row because its slices keep scale 1 where they are dropped, while the first table
// test expects a right piece to shrink to 0.
const SortingRow kSortingRows[] = {
    {"Game9", 9, 0, 6, "game4.mp3", {576, 100}, 0.2f, 1.0f, 0.8f, false, 6},
    {"Game10", 10, 0, 4, "fry-drop.mp3", {576, 190}, 0.2f, 1.0f, 0.8f, false, 5},
    {"Game12", 12, 0, 4, "pop.mp3", {576, 250}, 0.2f, 1.0f, 1.0f, false, 6},
    {"Game13", 13, 0, 5, "game4.mp3", {576, 186}, 0.2f, 1.0f, 1.0f, false, 6},
    // The bowl's berries are dropped 60 below the bowl's middle.
    {"Game17", 17, 6, 0, "cereal.mp3", {576, 150}, 0.3f, 1.0f, 1.0f, true, 3},
    {"Game18", 18, -1, 0, "cereal.mp3", {576, 200}, 0.2f, 0.8f, 0.8f, true, 4},
};

class CookingSortingTable : public CookingSorting, public ::testing::WithParamInterface<SortingRow> {};

TEST_P(CookingSortingTable, AWrongDropComesBackWithTheCorrectionAndARightOneVanishesWhereItWasLetGo) {
    const SortingRow& row = GetParam();
    Orvi_SortingGame* game = showSorting(row.game);
    ASSERT_NE(game, nullptr);
    // A piece of the wrong kind on the container, or a bread far from the toaster.
    DragPiece* wrong = pieceOf(game, row.wrongPiece >= 0 ? row.wrongPiece : 1);
    // Read before the press, since the piece follows the finger afterwards and this is the place
    // it must return to.
    const Vec2 home = wrong->getPosition();
    press(1, home);
    // For the breads there is no wrong kind, so the miss is made by place instead: (576, 500) is
    // well above the toaster's drop point.
    moveTo(1, row.wrongPiece >= 0 ? row.into : Vec2(576, 500));
    seconds(0.1);
    EXPECT_FLOAT_EQ(wrong->getScale(), row.liftedScale);
    release(1);
    EXPECT_EQ(wrongSounds(), 1);
    // Gives the piece time to travel home and settle to its resting scale before both are read.
    seconds(0.4);
    expectAt(wrong, home);
    EXPECT_FLOAT_EQ(wrong->getScale(), row.scaleAfterMiss);
    EXPECT_TRUE(wrong->draggable);
    EXPECT_EQ(game->drag().placed(), 0);

    DragPiece* right = pieceOf(game, row.rightPiece);
    // The offset of 10 each way tells a piece that vanishes at the release point from one that is
    // first pulled to the container's own point.
    const Vec2 letGo = row.into + Vec2(10, 10);
    dragBy(right, letGo - right->getPosition());
    EXPECT_EQ(count(row.rightEffect), 1);
    EXPECT_EQ(count("magic.mp3"), 1);
    EXPECT_EQ(sparkles(), 1);
    EXPECT_FALSE(right->draggable);
    EXPECT_EQ(game->drag().placed(), 1);
    // Brackets the end of the shrinking: with 0.2 s the scale is still above 0 at 0.15 s and
    // exactly 0 at 0.2 s.
    seconds(row.vanishSeconds - 0.05f);
    EXPECT_GT(right->getScale(), 0);
    seconds(0.05);
    EXPECT_FLOAT_EQ(right->getScale(), 0);
    expectAt(right, letGo);
}

// Pins the limit as strict: 19 from the start is still a tap and 20 is a miss. Where tapCorrects
// is false, a tap goes home without the correction.
TEST_P(CookingSortingTable, APieceLetGoUnder20FromItsStartCorrectsOnlyWhereEveryMissDoes) {
    const SortingRow& row = GetParam();
    struct Case {
        const char* what;
        Vec2 by;
        bool corrects;
    };
    const Case cases[] = {
        {"let go where taken", {0, 0}, row.tapCorrects},
        {"let go 19 from its start", {0, 19}, row.tapCorrects},
        {"let go 20 from its start", {-20, 0}, true},
    };
    Orvi_SortingGame* game = showSorting(row.game);
    DragPiece* piece = pieceOf(game, row.rightPiece);
    const Vec2 home = piece->getPosition();
    // Running total, because the sounds of earlier cases stay in the record. The expected totals
    // are 0, 0, 1 where taps are forgiven and 1, 2, 3 where they are not.
    int wrongs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dragBy(piece, c.by);
        wrongs += c.corrects;
        EXPECT_EQ(wrongSounds(), wrongs);
        // The next case drags the same piece from its current position, so it must be home again
        // first or the distance would be measured from elsewhere.
        seconds(0.5);
        expectAt(piece, home);
        EXPECT_FLOAT_EQ(piece->getScale(), row.scaleAfterMiss);
        EXPECT_TRUE(piece->draggable);
    }
}

TEST_P(CookingSortingTable, AfterTheLastRightPieceNoTouchIsClaimed) {
    const SortingRow& row = GetParam();
    Orvi_SortingGame* game = showSorting(row.game);
    // Collected from the game itself rather than from the row: kNowhere as target marks a piece
    // that no drop can place.
    std::vector<DragPiece*> rights;
    for (const engine::RefPtr<DragPiece>& piece : game->drag().pieces())
        if (piece->targetPoint != Orvi_SortingGame::kNowhere) rights.push_back(piece.get());
    // Stops here if the row and the game disagree, since the sound counts below are built on
    // `needed`.
    ASSERT_EQ(static_cast<int>(rights.size()), row.needed);
    for (size_t i = 0; i < rights.size(); ++i) {
        // Checked before each drop, so finishing one piece too early fails as well as never
        // finishing.
        EXPECT_FALSE(game->isFinished());
        dragBy(rights[i], row.into - rights[i]->getPosition());
    }
    EXPECT_TRUE(game->isFinished());
    EXPECT_EQ(count(row.rightEffect), row.needed);
    // One praise per right piece, then the won game's own.
    EXPECT_EQ(count("magic.mp3"), row.needed + 1);
    EXPECT_TRUE(playLayer()->getHost()->isFinished());
    EXPECT_TRUE(playLayer()->isScheduled(&PlayLayer::nextQuestion));

    // A wrong piece is still lying in its slot after the win. The breads have none, so a piece
    // already placed is pressed instead.
    DragPiece* left = pieceOf(game, row.wrongPiece >= 0 ? row.wrongPiece : 0);
    // The leftover must still be draggable; otherwise the ignored press below would prove
    // something about the piece and not about the finished game.
    ASSERT_TRUE(left->draggable || row.wrongPiece < 0);
    // Reset so that the count covers only the next press: 1 means the touch went past the game to
    // what lies beneath, 0 that the game claimed it.
    below->touches = 0;
    press(2, left->getPosition());
    EXPECT_EQ(game->drag().held(), nullptr);
    EXPECT_EQ(below->touches, 1);
    release(2);
}

INSTANTIATE_TEST_SUITE_P(Games, CookingSortingTable, ::testing::ValuesIn(kSortingRows),
                         [](const ::testing::TestParamInfo<SortingRow>& info) { return std::string(info.param.name); });

// ---- Pick-up, second finger and cancel -------------------------------------------------------

struct FingerRow {
    const char* name;
    int game;
    int first;
    // Must be a piece that counts, because the cancel test drops it on its targetPoint and expects
    // it to be placed.
    int second;
};

void PrintTo(const FingerRow& row, std::ostream* os) { *os << row.name; }

class CookingSortingFingers : public CookingSorting, public ::testing::WithParamInterface<FingerRow> {};

TEST_P(CookingSortingFingers, ASecondFingerTakesAnotherPieceAndTheFirstStaysWhereItWasLeft) {
    const FingerRow& row = GetParam();
    Orvi_SortingGame* game = showSorting(row.game);
    DragPiece* first = pieceOf(game, row.first);
    DragPiece* second = pieceOf(game, row.second);
    const Vec2 secondHome = second->getPosition();
    // Far enough from the start that the piece cannot be mistaken for one that went home.
    const Vec2 left = first->getPosition() + Vec2(40, -90);
    press(1, first->getPosition());
    moveTo(1, left);
    press(2, secondHome);
    EXPECT_EQ(below->touches, 0);
    // The game holds one piece at a time, so the second press replaces the first piece instead of
    // adding to it.
    EXPECT_EQ(game->drag().held(), second);
    // The first finger moves and drops nothing any more.
    moveTo(1, left + Vec2(30, 30));
    // If this release were still judged, the first piece would return home and a second correction
    // would sound, which the checks below would catch.
    release(1);
    // About 92 from its start, past the limit of 20, so this miss brings the correction in game 9
    // too.
    moveTo(2, secondHome + Vec2(-60, -70));
    release(2);
    seconds(0.5);
    expectAt(first, left);
    // Abandoned, not dropped: the piece neither returns nor counts, and it has to stay draggable
    // or it would be stuck where it lies.
    EXPECT_TRUE(first->draggable);
    expectAt(second, secondHome);
    EXPECT_EQ(wrongSounds(), 1);

    // The piece left behind is taken again where it lies.
    press(3, left);
    EXPECT_EQ(game->drag().held(), first);
    release(3);
}

TEST_P(CookingSortingFingers, ACancelledTouchEndsTheDragAsARelease) {
    const FingerRow& row = GetParam();
    Orvi_SortingGame* game = showSorting(row.game);
    DragPiece* piece = pieceOf(game, row.second);
    const Vec2 home = piece->getPosition();
    press(1, home);
    // About 192 from the start and off the container, so a cancel treated as a release must give a
    // miss with its correction.
    moveTo(1, home + Vec2(-120, -150));
    touchCancel(1);
    frames(1);
    EXPECT_EQ(game->drag().held(), nullptr);
    EXPECT_EQ(wrongSounds(), 1);
    seconds(0.5);
    expectAt(piece, home);

    press(1, home);
    // The same cancel on the target counts as a placement, which shows that the drop is really
    // judged and not merely undone.
    moveTo(1, piece->targetPoint);
    touchCancel(1);
    frames(1);
    EXPECT_EQ(game->drag().placed(), 1);
    EXPECT_FALSE(piece->draggable);
}

// Game 9: a bottle among the other things; game 15: two lime slices.
INSTANTIATE_TEST_SUITE_P(Games, CookingSortingFingers,
                         ::testing::Values(FingerRow{"Game9", 9, 0, 6}, FingerRow{"Game15", 15, 3, 4}),
                         [](const ::testing::TestParamInfo<FingerRow>& info) { return std::string(info.param.name); });

// ---- Slots -----------------------------------------------------------------------------------

TEST_F(CookingSorting, SlotDrawsThatHitTakenSlotsStillGiveEveryPieceItsOwnSlotAndFillThemAll) {
    // Centres of the first and last slot, enough to show that the slots are filled in the scripted
    // order.
    struct Slots {
        int game;
        Vec2 firstSlot;
        Vec2 lastSlot;
    };
    const Slots games[] = {
        {9, {576 - 374, 464}, {576 + 412, 372}},   {10, {576, 390}, {576 + 444.4f, 388}},
        {12, {576 - 384, 440}, {576 + 250, 110}},  {13, {576 - 384, 440}, {576, 466}},
        {15, {576 - 420, 312}, {576 - 370, 472}},  {17, {576 - 286, 310}, {576 - 206.8f, 450}},
    };
    for (const Slots& s : games) {
        SCOPED_TRACE("game " + std::to_string(s.game));
        const SortingSetUp setUp = setUpOf(s.game);
        auto* game = showGame<Orvi_SortingGame>(s.game, inSlotOrder(setUp, true));
        ASSERT_NE(game, nullptr);
        const auto& pieces = game->drag().pieces();
        ASSERT_EQ(static_cast<int>(pieces.size()), setUp.pieces);
        // Equal positions collapse in a set, so its size matches the number of pieces only if no
        // two share a slot.
        std::set<std::pair<float, float>> places;
        for (const engine::RefPtr<DragPiece>& piece : pieces) places.insert({piece->getPositionX(), piece->getPositionY()});
        EXPECT_EQ(static_cast<int>(places.size()), setUp.pieces);
        expectAt(pieces.front().get(), s.firstSlot);
        expectAt(pieces.back().get(), s.lastSlot);
        // The fallback for an exhausted stream logs this text. Even the last of 12 pieces, with 11
        // taken tries before its own slot, must not trigger it.
        EXPECT_FALSE(logs().contains("sorting slots"));
    }
}

TEST_F(CookingSorting, AStreamThatOnlyHitsTakenSlotsGivesEachLaterPieceTheLowestFreeSlot) {
    // Game 9's first piece takes slot 0; every later draw says 0 again.
    const std::vector<uint32_t> draws(1 + 11 * DrawAgain::kMostDraws, 0);
    // The script holds one draw for the first piece and kMostDraws for each of the other eleven,
    // so each of those uses up its tries before falling back.
    auto* game = showGame<Orvi_SortingGame>(9, draws);
    ASSERT_NE(game, nullptr);
    // Slot 0 is taken, so piece 1 falls to slot 1 and so on up to piece 11 on slot 11.
    expectAt(pieceOf(game, 1), Vec2(576 - 238, 430));
    expectAt(pieceOf(game, 11), Vec2(576 + 412, 372));
    std::set<std::pair<float, float>> places;
    for (const engine::RefPtr<DragPiece>& piece : game->drag().pieces())
        places.insert({piece->getPositionX(), piece->getPositionY()});
    EXPECT_EQ(places.size(), 12u);
    EXPECT_TRUE(logs().contains("sorting slots"));
}

TEST_F(CookingSorting, AStreamThatNeverGivesTheOtherBerryEndsOnIt) {
    // With blueberries remembered, each scripted 0 asks for the same berry again and is refused
    // until the limit is reached.
    store().setInt(Orvi_Game17::kLastBerryKey, Orvi_Game17::kBlueberries);
    // Blueberries every time, then the slots.
    std::vector<uint32_t> draws(DrawAgain::kMostDraws, 0);
    // These line up only if giving up on the berry consumes no further draw.
    for (uint32_t slot = 0; slot < 11; ++slot) draws.push_back(slot);
    auto* game = showGame<Orvi_Game17>(17, draws);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getBerry(), Orvi_Game17::kStrawberries);
    EXPECT_TRUE(logs().contains("cereal berries"));
}

// ---- Where a right drop is judged -------------------------------------------------------------

TEST_F(CookingSorting, TheFridgeJudgesTheFingerAndThePopTheSlicesCentre) {
    // Grip and centre are set apart so that finger and centre fall on different sides of the box
    // edge; only then does the result show which of the two is judged.
    struct Case {
        const char* what;
        int game;
        int piece;
        // Where the piece is held from its centre, and where its centre is let go.
        Vec2 grip;
        Vec2 centre;
        bool counts;
    };
    // The fridge's box spans x 442 to 710 and y −20 to 520; the pop's x 455.4 to 696.6 and y
    // 187 to 529.
    const Case cases[] = {
        {"fridge: finger inside, food's centre left of the box", 12, 4, {35, 0}, {420, 300}, true},
        {"fridge: finger inside, food's centre above the box", 12, 4, {0, -35}, {576, 540}, true},
        {"fridge: food's centre inside, finger left of the box", 12, 4, {-35, 0}, {460, 300}, false},
        {"fridge: finger on the box's edge", 12, 4, {0, 0}, {442, 300}, true},
        {"pop: slice's centre inside, finger left of the box", 15, 4, {-38, 0}, {460, 300}, true},
        {"pop: slice's centre inside, finger below the box", 15, 4, {0, -38}, {576, 190}, true},
        {"pop: finger inside, slice's centre right of the box", 15, 4, {-38, 0}, {700, 300}, false},
        {"pop: finger inside, slice's centre above the box", 15, 4, {0, -38}, {576, 530}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh game for each case starts the placed count and the sound record from zero.
        Orvi_SortingGame* game = showSorting(c.game);
        // The finger ends at centre plus grip. In the first case that is 420 + 35 = 455, inside
        // the fridge's 442 to 710, while the food's centre is outside.
        dropOn(pieceOf(game, c.piece), c.centre, c.grip);
        EXPECT_EQ(game->drag().placed(), c.counts ? 1 : 0);
        EXPECT_EQ(wrongSounds(), c.counts ? 0 : 1);
    }
}

// ---- Game 18: the breads ---------------------------------------------------------------------

TEST_F(CookingSorting, Game18ToastsTheDrawnNumberOfBreadsShowingTheSlicesInOrderAndCounting) {
    // The draw is the count minus 2, so draws 0 to 2 cover two to four breads.
    for (int n = 2; n <= 4; ++n) {
        SCOPED_TRACE(std::to_string(n) + " breads");
        auto* game = showGame<Orvi_Game18>(18, {static_cast<uint32_t>(n - 2)});
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->drag().needed(), n);
        EXPECT_EQ(game->getTitleLabel()->getString(), "Can you toast " + std::to_string(n) + " breads?");
        for (int i = 0; i < Orvi_Game18::kBreads; ++i) EXPECT_FALSE(game->getToast(i)->isVisible());
        // The last bread first: the slices still show from the first one on.
        for (int k = 0; k < n; ++k) {
            // With two breads to toast, pieces 3 and 2 are dropped, yet slices 0 and then 1
            // appear: the slice shown depends on how many are placed, not on which bread it was.
            DragPiece* bread = pieceOf(game, Orvi_Game18::kBreads - 1 - k);
            dragBy(bread, Vec2(576, 220) - bread->getPosition());
            for (int i = 0; i < Orvi_Game18::kBreads; ++i) EXPECT_EQ(game->getToast(i)->isVisible(), i <= k) << i;
        }
        std::vector<std::string> counted;
        // Keeps only names of one character plus the extension, such as 1.mp3, which leaves out
        // the toast and praise sounds.
        for (const std::string& played : effects())
            if (played.size() == 5 && played.substr(1) == ".mp3") counted.push_back(played);
        std::vector<std::string> expected;
        for (int k = 1; k <= n; ++k) expected.push_back(std::to_string(k) + ".mp3");
        EXPECT_EQ(counted, expected);
        EXPECT_TRUE(playLayer()->getHost()->isFinished());

        // The breads beyond the count stay on the counter.
        for (int i = 0; i < Orvi_Game18::kBreads - n; ++i) {
            // For a count of 2 these are breads 0 and 1; for 4 the loop does not run.
            DragPiece* bread = pieceOf(game, i);
            EXPECT_TRUE(bread->draggable);
            below->touches = 0;
            press(1, bread->getPosition());
            EXPECT_EQ(below->touches, 1);
            release(1);
        }
    }
}

TEST_F(CookingSorting, Game18TakesABreadInItsOwnBox) {
    auto* game = showSorting(18);
    DragPiece* bread = pieceOf(game, 0);
    // The 80 × 80 bread at (276, 460), drawn at 0.8: x from 244 to 324, y from 420 to 484.
    struct Case {
        Vec2 at;
        bool takes;
    };
    const Case cases[] = {{{245, 421}, true}, {{323, 483}, true}, {{243, 450}, false},
                          {{325, 450}, false}, {{280, 419}, false}, {{280, 485}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
        press(1, c.at);
        EXPECT_EQ(game->drag().held(), c.takes ? bread : nullptr);
        release(1);
        // A bread that was taken has to be home again before the next point is tried against it.
        seconds(0.5);
    }
}

TEST_F(CookingSorting, Game18AsksForTheCountInTwoPartsInEnglishAndInOnePartElsewhere) {
    showGame<Orvi_Game18>(18, {1});
    std::vector<std::string> spoken = effects();
    EXPECT_TRUE(spoken.empty());  // the record was cleared after the question began
    GameFrame* game = findAll<Orvi_Game18>().front();
    game->askQuestion();
    EXPECT_EQ(effects(), std::vector<std::string>{"qgame18-1.mp3"});
    // The first part plays at once, and the part with the number, 3 for draw 1, has followed by
    // 1.25 s.
    seconds(1.25);
    EXPECT_EQ(effects(), (std::vector<std::string>{"qgame18-1.mp3", "qgame18-2-3.mp3"}));

    speak("fr");
    auto* french = showGame<Orvi_Game18>(18, {1});
    EXPECT_EQ(french->getTitleLabel()->getString(), "Peux-tu griller 3 tartines ?");
    french->askQuestion();
    // Longer than the English gap, so a second part would have shown up in the list.
    seconds(2);
    EXPECT_EQ(effects(), std::vector<std::string>{"fr_qgame18-3.mp3"});
}

// ---- Game 17: the berries --------------------------------------------------------------------

TEST_F(CookingSorting, Game17AsksForTheOtherBerriesThanLastTimeAndForStrawberriesInFarsi) {
    struct Case {
        const char* language;
        bool stored;
        // The berry remembered from the last game, used only when `stored` is true.
        int last;
        // The draws of the berry: 0 blueberries, 1 strawberries.
        std::vector<uint32_t> draws;
        // What the store holds afterwards. It follows the accepted draw, not the berry shown: in
        // the Farsi row draw 0 stores 1 while the game shows berry 2.
        int stores;
        int berry;
        const char* question;
        const char* overlay;
    };
    const Case cases[] = {
        {"en", false, 0, {1}, 2, 2, "qgame17-b.mp3", "cereal2.png"},
        {"en", true, 2, {1, 1, 0}, 1, 1, "qgame17-a.mp3", "cereal1.png"},
        {"en", true, 1, {0, 1}, 2, 2, "qgame17-b.mp3", "cereal2.png"},
        {"fr", true, 2, {0}, 1, 1, "qgame17-1.mp3", "cereal1.png"},
        {"fa", true, 2, {0}, 1, 2, "qgame17-2.mp3", "cereal2.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " after " + std::to_string(c.last));
        speak(c.language);
        if (c.stored)
            store().setInt(Orvi_Game17::kLastBerryKey, c.last);
        else
            store().remove(Orvi_Game17::kLastBerryKey);
        // Refused berry draws are part of the script too. With 2 remembered, {1, 1, 0} refuses
        // strawberries twice and accepts blueberries, and the slot draws start only after that.
        std::vector<uint32_t> draws = c.draws;
        for (uint32_t slot = 0; slot < 11; ++slot) draws.push_back(slot);
        auto* game = showGame<Orvi_Game17>(17, draws);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getBerry(), c.berry);
        EXPECT_EQ(store().getInt(Orvi_Game17::kLastBerryKey), c.stores);
        EXPECT_EQ(game->getQuestion(), c.question);
        // Counts sprites that show the expected overlay at the bowl's middle; exactly one rules
        // out both a missing and a doubled picture.
        int overlays = 0;
        for (engine::Sprite* sprite : findAll<engine::Sprite>())
            overlays += shows(sprite, c.overlay) && sprite->getPosition() == Vec2(576, 210);
        EXPECT_EQ(overlays, 1);
        // The three pieces of the berry shown have their place 60 below the bowl's middle.
        const int firstRight = c.berry == Orvi_Game17::kBlueberries ? 0 : 3;
        for (int i = 0; i < 11; ++i) {
            // Pieces 0 to 2 are blueberries and 3 to 5 strawberries; 6 to 10 are right for
            // neither.
            const bool right = i >= firstRight && i < firstRight + 3;
            EXPECT_EQ(pieceOf(game, i)->targetPoint, right ? Vec2(576, 150) : Orvi_SortingGame::kNowhere) << i;
        }
        const std::string word = c.berry == Orvi_Game17::kBlueberries ? "blueberries" : "strawberries";
        if (std::string(c.language) == "en") {
            EXPECT_EQ(game->getTitleLabel()->getString(), "Add all the " + word + " to the cereal.");
        }
        // The one French row ends on blueberries, so a single fixed text is enough here.
        if (std::string(c.language) == "fr") {
            EXPECT_EQ(game->getTitleLabel()->getString(), "Ajoute les myrtilles.");
        }
    }
}

// ---- Game 10: the steam ----------------------------------------------------------------------

TEST_F(CookingSorting, Game10sCloudsRiseEveryHalfSecondUntilTheGameLeavesAlsoAfterTheWin) {
    auto* game = showGame<Orvi_Game10>(10, inSlotOrder(setUpOf(10)));
    ASSERT_NE(game, nullptr);
    // Searches the scene anew on each call, so the result always reflects the clouds present at
    // that moment.
    auto clouds = [this] {
        std::vector<engine::Sprite*> out;
        for (engine::Sprite* sprite : findAll<engine::Sprite>())
            if (shows(sprite, "cloud.png")) out.push_back(sprite);
        return out;
    };
    int waited = 0;
    // The limit of 60 frames lets a missing cloud end in a failed check instead of an endless
    // loop; about 30 frames make the half second.
    while (clouds().empty() && waited < 60) {
        frames(1);
        ++waited;
    }
    EXPECT_NEAR(waited, 30, 1);
    ASSERT_EQ(clouds().size(), 1u);
    // Holds a reference, because the cloud is taken out of the scene later and its parent is still
    // read after that.
    engine::RefPtr<engine::Sprite> first(clouds().front());
    EXPECT_GE(first->getPositionX(), 350);
    EXPECT_LE(first->getPositionX(), 649);
    EXPECT_EQ(first->getPositionY(), 230);
    EXPECT_EQ(first->getZOrder(), 255);
    EXPECT_LT(first->getOpacity(), 20);
    // This half second covers the cloud's fade-in and also brings the second cloud.
    seconds(0.5);
    EXPECT_EQ(first->getOpacity(), 255);
    ASSERT_EQ(clouds().size(), 2u);
    // Risen by 200 in 3 s after fading in, then faded out in 0.7 s and gone.
    seconds(3.0);
    EXPECT_NEAR(first->getPositionY(), 430, 1);
    EXPECT_NE(first->getParent(), nullptr);
    seconds(0.7);
    // One more frame for the removal that follows the fade-out.
    frames(1);
    EXPECT_EQ(first->getParent(), nullptr);

    // Pieces 4 to 8 are the five that count in game 10.
    for (int i = 4; i <= 8; ++i) dragBy(pieceOf(game, i), Vec2(576, 190) - pieceOf(game, i)->getPosition());
    ASSERT_TRUE(game->isFinished());
    // Each cloud lasts 4.2 s, and a new one comes every 0.5 s, until the next game comes 3.5 s
    // after the win.
    seconds(3.4);
    EXPECT_EQ(playLayer<Orvi_GameLayer>()->getHost()->getChildren().front(), game);
    // A life of 4.2 s at one cloud per 0.5 s gives 8.4, so 8 or 9 are present at any moment. Fewer
    // would mean the steam stopped at the win.
    EXPECT_GE(clouds().size(), 8u);
    EXPECT_LE(clouds().size(), 9u);
}

// ---- Game 15: the fruit pop ------------------------------------------------------------------

class CookingFruitPop : public CookingSorting {
protected:
    // Limes on the first pop picture; slice i on slot i.
    Orvi_Game15* showPop(uint32_t fruitDraw = 1) {
        // The first 0 is the pop picture, the second value the fruit; slots follow, so slices keep
        // their index.
        std::vector<uint32_t> draws{0, fruitDraw};
        for (uint32_t slot = 0; slot < 12; ++slot) draws.push_back(slot);
        return showGame<Orvi_Game15>(15, draws);
    }
};

TEST_F(CookingFruitPop, OnlyTheThreeSlicesOfTheDrawnFruitCountAndStayWhereDropped) {
    for (uint32_t fruit = 0; fruit < 4; ++fruit) {
        SCOPED_TRACE(fruit + 1);
        Orvi_Game15* game = showPop(fruit);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getFruit(), static_cast<int>(fruit) + 1);
        int wrongs = 0;
        for (int i = 0; i < 12; ++i) {
            DragPiece* slice = pieceOf(game, i);
            // Slices come in threes by fruit: draw 1, the limes, owns slices 3, 4 and 5.
            if (i / 3 == static_cast<int>(fruit)) continue;
            const Vec2 home = slice->getPosition();
            // The drop point lies inside the pop's box, so only the wrong fruit can be the reason
            // for the correction.
            dragBy(slice, Vec2(576, 286) - home);
            EXPECT_EQ(wrongSounds(), ++wrongs);
            seconds(0.5);
            expectAt(slice, home);
        }
        EXPECT_EQ(game->drag().placed(), 0);
        for (int k = 0; k < 3; ++k) {
            DragPiece* slice = pieceOf(game, static_cast<int>(fruit) * 3 + k);
            // Three different places, 560, 580 and 600, would expose slices being pulled to one
            // common point.
            const Vec2 at(560 + 20 * static_cast<float>(k), 300);
            dragBy(slice, at - slice->getPosition());
            seconds(0.5);
            expectAt(slice, at);
            EXPECT_FLOAT_EQ(slice->getScale(), 1.0f);
            EXPECT_FALSE(slice->draggable);
        }
        EXPECT_EQ(count("pop.mp3"), 3);
        EXPECT_TRUE(game->isFinished());
        EXPECT_TRUE(playLayer()->getHost()->isFinished());
    }
}

TEST_F(CookingFruitPop, EveryMissEvenATapBringsTheCorrection) {
    Orvi_Game15* game = showPop();
    // Slice 3 is a lime, so it is a right piece missing the pop that is corrected here, even for a
    // move of about 7.
    DragPiece* slice = pieceOf(game, 3);
    const Vec2 home = slice->getPosition();
    press(1, home);
    release(1);
    EXPECT_EQ(wrongSounds(), 1);
    dragBy(slice, Vec2(5, 5));
    EXPECT_EQ(wrongSounds(), 2);
    seconds(0.5);
    expectAt(slice, home);
}

TEST_F(CookingFruitPop, TheEnglishQuestionPlaysInThreePartsAndTheSpeakerStartsThemOver) {
    Orvi_Game15* game = showPop();
    EXPECT_EQ(game->getTitleLabel()->getString(), "Can you add the sliced limes to this fruit pop?");
    game->askQuestion();
    EXPECT_EQ(effects(), std::vector<std::string>{"qgame15-1.mp3"});
    seconds(2.45);
    EXPECT_EQ(effects(), (std::vector<std::string>{"qgame15-1.mp3", "qgame15-2-2.mp3"}));
    // 3.45 s after asking, the third part is still due.
    seconds(1.0);
    EXPECT_EQ(effects().size(), 2u);
    // Asked again before the last part: the three start over.
    game->askQuestion();
    // Had the first round's last part stayed scheduled, it would have sounded within this wait;
    // its absence shows that asking again cancels the pending parts.
    seconds(3.75);
    EXPECT_EQ(effects(), (std::vector<std::string>{"qgame15-1.mp3", "qgame15-2-2.mp3", "qgame15-1.mp3",
                                                   "qgame15-2-2.mp3"}));
    // Together with the wait before, this places the third part between 3.75 and 3.85 s after the
    // question.
    seconds(0.1);
    EXPECT_EQ(effects().back(), "qgame15-3.mp3");
    EXPECT_EQ(count("qgame15-3.mp3"), 1);

    speak("fr");
    Orvi_Game15* french = showPop();
    EXPECT_EQ(french->getTitleLabel()->getString(), "Ajoute les citrons verts.");
    french->askQuestion();
    // Past the time of the last English part, so the single entry shows that French plays one file
    // only.
    seconds(4);
    EXPECT_EQ(effects(), std::vector<std::string>{"fr_qgame15-2.mp3"});
}

}  // namespace
