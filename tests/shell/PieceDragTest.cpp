/*
 * Drives the drag code with simulated fingers, first through a small game of three pieces and then
 * through real home games. A global set-up picks the rules, the number of pieces needed and the
 * scale for the next small game, so it must be filled in before the game is shown. That game notes
 * each callback in order, while the harness counts sounds, sparkles and the touches that reach the
 * layer below. One table crosses the games with the touch paths; the single tests after it cover
 * the choices in which the rules differ.
 */
#include <algorithm>
#include <cstdint>
#include <ostream>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "kids/HomeGameHarness.h"
#include "sets/home/Nilka_Games.h"
#include "shell/DragGame.h"
#include "shell/DragSprite.h"

namespace {

using engine::Vec2;

// The drags of the home games, by what their rules differ in.
const DragRules kNearCentreAlwaysWrong{&PieceDrag::nearCentre,
                                       100,
                                       DragRules::WrongWhen::Always,
                                       {DragStep::move(0.15f), DragStep::pieceSound(), DragStep::praise(),
                                        DragStep::sound("pop.mp3")},
                                       2,
                                       false};
// The shrink and the move run together: the move ends at 0.15 s and the piece is gone at 0.2 s.
// The last value closes the game to touches once it is won.
const DragRules kShrinkAndClose{&PieceDrag::nearCentre,
                                125,
                                DragRules::WrongWhen::Always,
                                {DragStep::shrink(0.2f), DragStep::move(0.15f), DragStep::praise(),
                                 DragStep::sound("pop.mp3")},
                                2,
                                true};
// WrongWhen::Moved keeps a plain tap silent, whereas Always answers it as a wrong drop. The
// piece's own sound comes last here, so a test can tell this order of steps from the first set's.
const DragRules kBoxTapIsNoWrong{&PieceDrag::insideBox,
                                 60,
                                 DragRules::WrongWhen::Moved,
                                 {DragStep::move(0.4f), DragStep::praise(), DragStep::sound("pop.mp3"),
                                  DragStep::pieceSound()},
                                 0,
                                 false};
// The smallest radius of these sets and no step for the piece's sound, so a right drop gives only
// the praise and the pop.
const DragRules kGrownPicture{&PieceDrag::insideGrownPicture,
                              50,
                              DragRules::WrongWhen::Moved,
                              {DragStep::move(0.4f), DragStep::praise(), DragStep::sound("pop.mp3")},
                              0,
                              false};

// The cooking games' choices: a second finger takes over, the start point stays where the piece
// was shown, a wrong drop always says so.
const DragRules kTakeOverKeepStart{&PieceDrag::insidePicture,
                                   100,
                                   DragRules::WrongWhen::Always,
                                   {DragStep::praise(), DragStep::move(0.15f)},
                                   0,
                                   true,
                                   {DragChoices::SecondFinger::TakesOver, DragChoices::StartPoint::Kept, std::nullopt,
                                    {}, DragChoices::Cancel::Release, true}};
// Lifted to full size when taken, back to 0.8 when not placed; a piece let go near its start is
// no wrong answer, and a wrong one first stops what the piece was running.
const DragRules kLiftAndShrinkBack{&PieceDrag::insidePicture,
                                   130,
                                   DragRules::WrongWhen::LeftStart,
                                   {DragStep::shrink(0.2f)},
                                   0,
                                   true,
                                   {DragChoices::SecondFinger::TakesOver, DragChoices::StartPoint::Kept, 1.0f,
                                    {0.8f, true, DragChoices::WrongDrop::kHomeSeconds}, DragChoices::Cancel::Release,
                                    true}};
// A cancel lets the piece go where it is; a right drop only moves it (the game swaps) and a
// wrong one slides home quickly.
const DragRules kLetGoAndSwap{&PieceDrag::nearCentre,
                              100,
                              DragRules::WrongWhen::Always,
                              {DragStep::move(0.15f)},
                              0,
                              false,
                              {DragChoices::SecondFinger::Declined, DragChoices::StartPoint::Kept, std::nullopt,
                               {std::nullopt, false, 0.15f}, DragChoices::Cancel::LetGo, false}};

// A cancel is judged as a drop on no place; a right drop shrinks the piece at an even pace.
const DragRules kMissAndPlainShrink{&PieceDrag::nearCentre,
                                    100,
                                    DragRules::WrongWhen::Always,
                                    {DragStep::praise(), DragStep::plainShrink(0.3f)},
                                    0,
                                    true,
                                    {DragChoices::SecondFinger::Declined, DragChoices::StartPoint::Kept, 1.5f,
                                     {1.0f, true, DragChoices::WrongDrop::kHomeSeconds}, DragChoices::Cancel::Miss,
                                     true}};

// Plain data for one piece; the game copies it onto a new sprite each time it is entered.
struct PieceAt {
    Vec2 start;
    Vec2 target;
    const char* sound;
};
// Three pieces of 100 × 80 in a row, each belonging far above another's place.
const PieceAt kPieces[] = {
    {{300, 200}, {800, 450}, "co1.mp3"},
    {{500, 200}, {600, 450}, "co2.mp3"},
    {{700, 200}, {400, 450}, "co3.mp3"},
};
// The pick-up tests and the expected box edges are worked out from this 100 by 80 size, so
// changing it means reworking their numbers.
constexpr float kPieceWidth = 100;
constexpr float kPieceHeight = 80;

// The defaults are a complete set-up, so a test names only the values it changes.
struct DragSetUp {
    const DragRules* rules = &kNearCentreAlwaysWrong;
    int needed = 3;
    float scale = 1;
};
// Global because create() takes no arguments and the game has to find its settings by itself. It
// keeps its values between games of one test, and SetUp puts the defaults back for the next test.
DragSetUp nextSetUp;

// A drag game over the three pieces that keeps what the drag asked of it, in order.
class PieceDragGame : public DragGame {
public:
    static PieceDragGame* create() { return engine::makeAutoreleased<PieceDragGame>(); }
    // The rules are read while the game is being built, so a change to nextSetUp.rules after that
    // does not reach this game.
    PieceDragGame() : DragGame(Nilka_Games::frame(), "qgame3.mp3", *nextSetUp.rules) {}

    // The base class enters first, and then the pieces are added in table order. That order gives
    // the indices 0 to 2 used throughout and is also the order in which a touch tries them.
    void onEnter() override {
        DragGame::onEnter();
        for (const PieceAt& at : kPieces) {
            DragSprite* piece = DragSprite::itemWithSpriteFrameName1("piece.png");
            // The scale is set before the piece is handed to the drag, so the drag meets it at the
            // size it is shown at.
            piece->setScale(nextSetUp.scale);
            piece->targetPoint = at.target;
            piece->sound = at.sound;
            drag().add(this, piece, at.start);
        }
        drag().setNeeded(nextSetUp.needed);
        addFrame({"Drag.", "drag", ""});
    }

    // No range check: callers pass 0 to 2, and only after onEnter has added the pieces.
    DragPiece* piece(int i) const { return drag().pieces()[static_cast<size_t>(i)].get(); }
    // Turns a pointer back into its table index for the event texts; a piece that is not one of
    // the three gives -1, which would show up in the list.
    int index(DragPiece* p) const {
        for (int i = 0; i < 3; ++i)
            if (piece(i) == p) return i;
        return -1;
    }

    // Grows over the whole life of one game. Tests clear it just before the step they look at, so
    // that its contents can be compared exactly.
    std::vector<std::string> events;

protected:
    void passing(DragPiece* p, const Vec2& at) override {
        // Noted before the base class acts, so that anything the base call sets off comes later in
        // the list.
        events.push_back("passing " + std::to_string(index(p)));
        DragGame::passing(p, at);
    }
    void pieceSound(DragPiece* p) override {
        events.push_back("piece sound");
        DragGame::pieceSound(p);
    }
    // Only noted: unlike the other overrides here, it does not pass the call on to the base class.
    void landed(DragPiece* p) override { events.push_back("landed " + std::to_string(index(p))); }
    void praise() override {
        events.push_back("praise");
        DragGame::praise();
    }
    void correct() override {
        events.push_back("correct");
        DragGame::correct();
    }
    void sparkle(DragPiece* p) override {
        events.push_back("sparkle " + std::to_string(index(p)));
        DragGame::sparkle(p);
    }
    void won() override {
        events.push_back("won");
        DragGame::won();
    }
};

class DragHarness : public testing_support::HomeGameHarness {
protected:
    void SetUp() override {
        HomeGameHarness::SetUp();
        addFrame("piece.png", engine::Size(kPieceWidth, kPieceHeight));
        // The set-up is global, so without this a test would inherit the rules or the scale of the
        // one before it.
        nextSetUp = DragSetUp{};
    }

    // Shows a new test game with the current set-up and returns null unless exactly one is found.
    // The layer that counts unclaimed touches is added after the scene is up, and the sound record
    // is emptied last, so sounds from showing the game do not count.
    PieceDragGame* showGame() {
        show(testProfile(Nilka_GameLayer::profile(), games_).playScene());
        std::vector<PieceDragGame*> found = findAll<PieceDragGame>();
        if (found.size() != 1) return nullptr;
        addBelow();
        audio().clearRecord();
        return found.front();
    }

private:
    // The table makes the test game, so it is shown through the same profile and play scene as a
    // home game and gets a real play layer around it.
    const GameTable games_{{3, &GameTable::make<PieceDragGame>}};
};

// Allows a hundredth of a unit, as positions reached through actions and offsets carry small
// rounding errors.
void expectAt(const DragPiece* piece, const Vec2& at) {
    EXPECT_NEAR(piece->getPositionX(), at.x, 0.01f);
    EXPECT_NEAR(piece->getPositionY(), at.y, 0.01f);
}

// The touch paths: each moves one piece, the subject or, where the other piece goes onto the
// subject's place, that one.
enum class Path {
    EmptySpace,
    TapWithoutMoving,
    OneUnitInsideTheRadius,
    ExactlyAtTheRadius,
    OtherPieceOnThisPlace,
    SecondFingerWhileHeld,
    CancelledOffTheTarget,
    CancelledOnTheTarget,
    PickedUpOnTheWayBack,
};

// Where the moved piece is expected once the path is over. UnderTheFinger is for the one path that
// never lets go, so the piece is then still held.
enum class Ends { Home, OnTarget, UnderTheFinger };

// A drag game, the piece a path moves and another one, and the values that game's drag must have.
struct Subject {
    const char* name;
    // 0: the test game over these rules; otherwise the home game of this number.
    int game;
    // Null for a home game, which brings its own rules; the radius and the values below state what
    // those must amount to.
    const DragRules* rules;
    // The home game's set-up draws: its pieces at known places.
    std::vector<uint32_t> draws;
    // Indices into the drag's pieces. They must differ, since the second finger and the piece left
    // alone both need the other one.
    int piece;
    int other;
    float radius;
    // Chooses which of a walk's two wrong counts applies. It matters only for the tap, the one
    // path where the two differ.
    bool tapIsWrong;
    int pieceZ;
    // A right drop moves the piece onto its place; otherwise it stays where it was let go.
    bool landsOnTarget;
};

struct Walk {
    const char* name;
    Path path;
    // Whether the game takes the first touch; if it does not, the touch reaches the layer below
    // and is counted there.
    bool claimed;
    int rights;
    // Wrong answers: the first where a tap counts as wrong, the second where it does not.
    int wrongsWhereTapIsWrong;
    int wrongsWhereTapIsNot;
    Ends ends;
    bool draggable;
};

std::vector<uint32_t> dirtyFirstTwo() {
    // Piece 0 is always dirty; piece 1 draws dirty, pieces 2 to 10 clean, piece 11 is always
    // clean; every piece draws the first shirt picture after its dirt.
    std::vector<uint32_t> draws{0, 0, 0};
    // Nine pieces with two draws each. With the three draws before and the one after, that makes
    // 22 for the twelve pieces.
    for (int i = 2; i <= 10; ++i) draws.insert(draws.end(), {1, 0});
    draws.push_back(0);
    return draws;
}

// Each entry meets every walk, nine by nine, so one added subject brings nine more tests. Game6 is
// the only one whose piece stays where it was let go.
const Subject kSubjects[] = {
    {"NearCentreAlwaysWrong", 0, &kNearCentreAlwaysWrong, {}, 0, 1, 100, true, 2, true},
    {"ShrinkAndClose", 0, &kShrinkAndClose, {}, 0, 1, 125, true, 2, true},
    {"BoxTapIsNoWrong", 0, &kBoxTapIsNoWrong, {}, 0, 1, 60, false, 0, true},
    {"GrownPicture", 0, &kGrownPicture, {}, 0, 1, 50, false, 0, true},
    // Shirt 1 under hanger 1, shirt 2 under hanger 2.
    {"Game3", 3, nullptr, {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5}, 0, 1, 100, true, 2, true},
    // A dirty piece and a clean one, which the basket never takes.
    {"Game4", 4, nullptr, dirtyFirstTwo(), 0, 2, 125, true, 2, true},
    // The numbers 3 and 4 at their start places 2 and 3.
    {"Game5", 5, nullptr, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 2, 3, 50, false, 0, true},
    // The red shirt and the blue one, for two baskets.
    {"Game6", 6, nullptr, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0, 3, 160, false, 0, false},
    // The numbers 1 and 2 for boards 0 and 1.
    {"Game8", 8, nullptr, {0, 1, 2, 3}, 0, 1, 60, false, 0, true},
};

// The columns are: claimed, rights, wrongs where a tap is wrong, wrongs where it is not, the end
// place, and whether the piece can still be dragged. A placed piece can no longer be dragged; one
// that went home can.
const Walk kWalks[] = {
    {"EmptySpace", Path::EmptySpace, false, 0, 0, 0, Ends::Home, true},
    {"TapWithoutMoving", Path::TapWithoutMoving, true, 0, 1, 0, Ends::Home, true},
    {"OneUnitInsideTheRadius", Path::OneUnitInsideTheRadius, true, 1, 0, 0, Ends::OnTarget, false},
    {"ExactlyAtTheRadius", Path::ExactlyAtTheRadius, true, 0, 1, 1, Ends::Home, true},
    {"OtherPieceOnThisPlace", Path::OtherPieceOnThisPlace, true, 0, 1, 1, Ends::Home, true},
    {"SecondFingerWhileHeld", Path::SecondFingerWhileHeld, true, 1, 0, 0, Ends::OnTarget, false},
    {"CancelledOffTheTarget", Path::CancelledOffTheTarget, true, 0, 1, 1, Ends::Home, true},
    {"CancelledOnTheTarget", Path::CancelledOnTheTarget, true, 1, 0, 0, Ends::OnTarget, false},
    {"PickedUpOnTheWayBack", Path::PickedUpOnTheWayBack, true, 0, 1, 1, Ends::UnderTheFinger, true},
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as Subject.
// It prints the name instead of the raw bytes.
void PrintTo(const Subject& subject, std::ostream* os) { *os << subject.name; }
void PrintTo(const Walk& walk, std::ostream* os) { *os << walk.name; }

class PieceDragTable : public DragHarness, public ::testing::WithParamInterface<std::tuple<Subject, Walk>> {
protected:
    DragGame* showSubject(const Subject& subject) {
        if (subject.game == 0) {
            nextSetUp.rules = subject.rules;
            return showGame();
        }
        // The base class has to be named: DragHarness has its own showGame, which hides the
        // template of the same name.
        return HomeGameHarness::showGame<DragGame>(subject.game, subject.draws);
    }
};

TEST_P(PieceDragTable, ATouchPathEndsInItsAnswersAndPieceState) {
    const Subject& subject = std::get<0>(GetParam());
    const Walk& walk = std::get<1>(GetParam());
    DragGame* game = showSubject(subject);
    ASSERT_NE(game, nullptr);
    const PieceDrag& drag = game->drag();
    // Stops the test before the unchecked indexing below if the game has fewer pieces than the
    // subject expects.
    ASSERT_GT(drag.pieces().size(), static_cast<size_t>(std::max(subject.piece, subject.other)));
    DragPiece* piece = drag.pieces()[static_cast<size_t>(subject.piece)].get();
    DragPiece* other = drag.pieces()[static_cast<size_t>(subject.other)].get();
    // After the swap, piece is still the one the finger moves, while other is the subject's own
    // piece, whose place is the target.
    if (walk.path == Path::OtherPieceOnThisPlace) std::swap(piece, other);
    // Both start places are noted before any touch, as the checks at the end measure against them.
    const Vec2 home = piece->getPosition();
    const Vec2 otherHome = other->getPosition();
    const Vec2 target = walk.path == Path::OtherPieceOnThisPlace ? other->targetPoint : piece->targetPoint;
    const float radius = subject.radius;
    Vec2 finger;
    Vec2 dropped = target;

    switch (walk.path) {
        case Path::EmptySpace:
            press(1, {576, 560});
            moveTo(1, target);
            release(1);
            break;
        case Path::TapWithoutMoving:
            press(1, home);
            release(1);
            break;
        case Path::OneUnitInsideTheRadius:
            // For a radius of 100 this is 99 to the right of the place, just near enough to be
            // right.
            dropped = target + Vec2(radius - 1, 0);
            dropAt(piece, dropped);
            break;
        case Path::ExactlyAtTheRadius:
            // The full radius, on the left side this time. The drop must be wrong, so the distance
            // has to be smaller than the radius, not equal to it.
            dropAt(piece, target - Vec2(radius, 0));
            break;
        case Path::OtherPieceOnThisPlace:
            dropAt(piece, target);
            break;
        case Path::SecondFingerWhileHeld:
            press(1, home);
            // The second finger lands on a piece that could be taken, so only the drag in progress
            // keeps it from being claimed.
            press(2, otherHome);
            EXPECT_EQ(below->touches, 1) << "the second finger was claimed";
            EXPECT_EQ(drag.held(), piece);
            // The declined finger moves and lifts before the first one goes on, which shows that
            // neither event disturbs the held piece.
            moveTo(2, otherHome + Vec2(200, 100));
            release(2);
            moveTo(1, target);
            release(1);
            break;
        case Path::CancelledOffTheTarget:
            press(1, home);
            moveTo(1, home + Vec2(150, 120));
            touchCancel(1);
            frames(1);
            break;
        case Path::CancelledOnTheTarget:
            press(1, home);
            moveTo(1, target);
            // The cancel comes while the piece is on its place. With these subjects it is judged
            // like a release there, so it counts as right.
            touchCancel(1);
            frames(1);
            break;
        case Path::PickedUpOnTheWayBack: {
            // A wrong drop about 283 units from home starts the slide back; 0.1 s later the piece
            // is caught on its way.
            dropAt(piece, home + Vec2(200, 200));
            seconds(0.1);
            const Vec2 sliding = piece->getPosition();
            // If the slide had already ended, the path would only test an ordinary pick-up.
            ASSERT_GT(sliding.distance(home), 5) << "the piece was already home";
            // Taken a little off its centre, then held still past the slide's end.
            finger = sliding + Vec2(10, -5);
            press(3, finger);
            EXPECT_EQ(drag.held(), piece);
            // For these games the start point moves to where the piece was taken, so a wrong drop
            // now would send it there and not to its first place.
            EXPECT_EQ(piece->startPoint, sliding);
            finger += Vec2(40, 30);
            moveTo(3, finger);
            // Long enough for a slide that was not stopped to pull the piece away from the finger.
            seconds(0.5);
            break;
        }
    }
    // Longer than the slowest move in these rules, 0.4 s, so the piece has come to rest before it
    // is checked.
    seconds(0.5);

    // One touch reaches the layer below if the first finger was not claimed, and one more on the
    // path where a second finger is declined.
    EXPECT_EQ(below->touches, (walk.claimed ? 0 : 1) + (walk.path == Path::SecondFingerWhileHeld ? 1 : 0));
    EXPECT_EQ(count("magic.mp3"), walk.rights);
    EXPECT_EQ(sparkles(), walk.rights);
    EXPECT_EQ(wrongSounds(), subject.tapIsWrong ? walk.wrongsWhereTapIsWrong : walk.wrongsWhereTapIsNot);
    EXPECT_EQ(drag.placed(), walk.rights);
    EXPECT_EQ(piece->draggable, walk.draggable);
    switch (walk.ends) {
        case Ends::Home:
            expectAt(piece, home);
            break;
        case Ends::OnTarget:
            expectAt(piece, subject.landsOnTarget ? target : dropped);
            break;
        case Ends::UnderTheFinger:
            // The piece was taken 10 right of and 5 below its centre, and that offset is kept
            // throughout the drag.
            expectAt(piece, finger - Vec2(10, -5));
            EXPECT_EQ(drag.held(), piece);
            break;
    }
    if (walk.ends != Ends::UnderTheFinger) {
        EXPECT_EQ(drag.held(), nullptr);
    }
    // A piece that was taken keeps its lifted order even after going home; it does not drop back
    // to its first one.
    EXPECT_EQ(piece->getZOrder(), walk.claimed ? PieceDrag::kLiftZ : subject.pieceZ);
    // The piece the path does not move stays as it was shown.
    expectAt(other, otherHome);
    EXPECT_TRUE(other->draggable);
    EXPECT_EQ(other->getZOrder(), subject.pieceZ);
}

INSTANTIATE_TEST_SUITE_P(Paths, PieceDragTable,
                         ::testing::Combine(::testing::ValuesIn(kSubjects), ::testing::ValuesIn(kWalks)),
                         [](const ::testing::TestParamInfo<std::tuple<Subject, Walk>>& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores, so the names in both tables must keep to that.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// The tests for picking up are called directly on a sprite, without a game or a touch, so a row
// shows the shape of the area alone.
struct PickUpRow {
    const char* test;
    DragRules::PickUpTest pickUp;
    Vec2 finger;
    bool takes;
};

void PrintTo(const PickUpRow& row, std::ostream* os) { *os << row.test << " at " << row.finger.x << ", " << row.finger.y; }

class PieceDragPickUp : public DragHarness, public ::testing::WithParamInterface<PickUpRow> {};

// The 100 × 80 piece at (300, 200), drawn at 1.5: its box spans 225 to 375 by 140 to 260.
TEST_P(PieceDragPickUp, ATestTakesTheFingerInsideItsAreaAndNoFurther) {
    const PickUpRow& row = GetParam();
    engine::Sprite* piece = DragSprite::itemWithSpriteFrameName1("piece.png");
    // No parent holds this sprite, so the test keeps a reference of its own until it ends.
    engine::RefPtr<engine::Sprite> keep(piece);
    // At scale 1 the box and the picture would cover the same area; 1.5 tells the test that
    // follows the scale from those that do not.
    piece->setScale(1.5f);
    piece->setPosition(300, 200);
    EXPECT_EQ(row.pickUp(*piece, row.finger), row.takes);
}

// The two diagonal rows show that the area near the centre is a circle: 28 and 28 away is 39.6 and
// taken, 29 and 29 is 41.0 and not. The other shapes are probed one unit inside and one outside
// their edges.
INSTANTIATE_TEST_SUITE_P(
    Table, PieceDragPickUp,
    ::testing::Values(
        // The unscaled width / 2.5 = 40 from the centre, strictly.
        PickUpRow{"near centre", &PieceDrag::nearCentre, {339, 200}, true},
        PickUpRow{"near centre", &PieceDrag::nearCentre, {340, 200}, false},
        PickUpRow{"near centre", &PieceDrag::nearCentre, {300, 160.5f}, true},
        PickUpRow{"near centre", &PieceDrag::nearCentre, {272, 172}, true},
        PickUpRow{"near centre", &PieceDrag::nearCentre, {271, 171}, false},
        PickUpRow{"box", &PieceDrag::insideBox, {374, 259}, true},
        PickUpRow{"box", &PieceDrag::insideBox, {376, 200}, false},
        PickUpRow{"box", &PieceDrag::insideBox, {300, 139}, false},
        // The unscaled 100 × 80: 250 to 350 by 160 to 240, whatever the scale.
        PickUpRow{"picture", &PieceDrag::insidePicture, {349, 239}, true},
        PickUpRow{"picture", &PieceDrag::insidePicture, {251, 161}, true},
        PickUpRow{"picture", &PieceDrag::insidePicture, {351, 200}, false},
        PickUpRow{"picture", &PieceDrag::insidePicture, {300, 241}, false},
        // The unscaled 100 × 80 grown by 15: 235 to 365 by 145 to 255, whatever the scale.
        PickUpRow{"grown picture", &PieceDrag::insideGrownPicture, {364, 254}, true},
        PickUpRow{"grown picture", &PieceDrag::insideGrownPicture, {236, 146}, true},
        PickUpRow{"grown picture", &PieceDrag::insideGrownPicture, {366, 200}, false},
        PickUpRow{"grown picture", &PieceDrag::insideGrownPicture, {300, 256}, false}));

TEST_F(DragHarness, ATouchLooksAtThePiecesInCreationOrderAndTakesTheFirstThatPasses) {
    // Drawn at 5 the boxes overlap: a touch on piece 1's centre is inside piece 0's box too.
    nextSetUp.rules = &kBoxTapIsNoWrong;
    // At 5 the box of piece 0 is 500 wide, from 50 to 550, and so holds the centre of piece 1 at
    // 500.
    nextSetUp.scale = 5;
    PieceDragGame* game = showGame();
    press(1, game->piece(1)->getPosition());
    EXPECT_EQ(game->drag().held(), game->piece(0));
    // The search stops at the first piece that takes the finger, so pieces 1 and 2 are not passed.
    EXPECT_EQ(game->events, (std::vector<std::string>{"passing 0"}));
    // The offset is from the piece's centre to the finger, here 200 to the right, so the piece
    // does not jump under the finger.
    EXPECT_EQ(game->drag().grabOffset(), kPieces[1].start - kPieces[0].start);
    release(1);

    // A placed piece is passed but never taken.
    nextSetUp.scale = 1;
    game = showGame();
    dropAt(game->piece(0), game->piece(0)->targetPoint);
    game->events.clear();
    press(1, game->piece(0)->getPosition());
    EXPECT_EQ(game->drag().held(), nullptr);
    // The finger is right on piece 0, but a placed piece does not end the search, so the other two
    // are tried as well.
    EXPECT_EQ(game->events, (std::vector<std::string>{"passing 0", "passing 1", "passing 2"}));
    press(2, kPieces[2].start);
    EXPECT_EQ(game->drag().held(), game->piece(2));
    // Three more passes, as piece 2 is the last to be tried. The first finger is still down, but
    // it holds nothing and so does not block this one.
    EXPECT_EQ(game->events.size(), 6u);
    release(2);
    release(1);
}

TEST_F(DragHarness, ARightDropRunsTheGamesStepsInItsOrderThenCountsThePiece) {
    struct Case {
        const DragRules* rules;
        std::vector<std::string> events;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {&kNearCentreAlwaysWrong,
         {"piece sound", "praise", "landed 1", "sparkle 1"},
         {"co2.mp3", "magic.mp3", "pop.mp3"}},
        {&kBoxTapIsNoWrong, {"praise", "piece sound", "landed 1", "sparkle 1"}, {"magic.mp3", "pop.mp3", "co2.mp3"}},
        {&kGrownPicture, {"praise", "landed 1", "sparkle 1"}, {"magic.mp3", "pop.mp3"}},
    };
    for (const Case& c : cases) {
        nextSetUp.rules = c.rules;
        PieceDragGame* game = showGame();
        DragPiece* piece = game->piece(1);
        press(1, piece->getPosition());
        // Cleared after the press, so the passes of the pick-up stay out of the list of what the
        // drop does.
        game->events.clear();
        // Offsets of 3 and 4 make a distance of 5, well within the radius of all three sets, the
        // smallest of which is 50.
        moveTo(1, piece->targetPoint + Vec2(3, 4));
        release(1);
        EXPECT_EQ(game->events, c.events);
        EXPECT_EQ(effects(), c.sounds);
        EXPECT_EQ(game->drag().placed(), 1);
    }
}

TEST_F(DragHarness, AShrinkingDropVanishesWhileItMovesOntoItsPlace) {
    nextSetUp.rules = &kShrinkAndClose;
    PieceDragGame* game = showGame();
    DragPiece* piece = game->piece(2);
    // 100 from the place and inside the radius of 125, so there is still some way to move while
    // the piece shrinks.
    dropAt(piece, piece->targetPoint + Vec2(100, 0));
    // Half of the 0.2 s shrink. The scale is only held between 0 and 1, which does not tie the
    // test to a particular pace.
    seconds(0.1);
    EXPECT_GT(piece->getScale(), 0);
    EXPECT_LT(piece->getScale(), 1);
    seconds(0.1);
    EXPECT_FLOAT_EQ(piece->getScale(), 0);
    expectAt(piece, piece->targetPoint);
}

TEST_F(DragHarness, TheLastNeededPieceWinsOnceAndAClosingGameTakesNoTouchAfter) {
    for (const DragRules* rules : {&kShrinkAndClose, &kNearCentreAlwaysWrong}) {
        const bool closes = rules->closesWhenWon;
        SCOPED_TRACE(closes ? "closes" : "stays open");
        nextSetUp.rules = rules;
        // Two of three pieces win, which leaves piece 2 unplaced for the touch after the end.
        nextSetUp.needed = 2;
        PieceDragGame* game = showGame();
        PlayLayer* layer = playLayer();
        dropAt(game->piece(0), game->piece(0)->targetPoint);
        EXPECT_FALSE(game->drag().isWon());
        EXPECT_FALSE(layer->getHost()->isFinished());
        dropAt(game->piece(1), game->piece(1)->targetPoint);
        // Won is read straight after the second drop, without waiting for its move to end.
        EXPECT_TRUE(game->drag().isWon());
        EXPECT_TRUE(layer->getHost()->isFinished());
        EXPECT_TRUE(layer->isScheduled(&PlayLayer::nextQuestion));
        EXPECT_EQ(std::count(game->events.begin(), game->events.end(), "won"), 1);
        // Both drops praise: the last one's praise comes before the end of the game.
        const std::vector<std::string> lastDrop(game->events.end() - 3, game->events.end());
        EXPECT_EQ(lastDrop, (std::vector<std::string>{"landed 1", "sparkle 1", "won"}));
        EXPECT_EQ(std::count(game->events.begin(), game->events.end(), "praise"), 2);

        press(1, game->piece(2)->getPosition());
        // A closed game declines the touch, which then reaches the layer below; a game that stays
        // open still lets the third piece be taken.
        EXPECT_EQ(game->drag().held(), closes ? nullptr : game->piece(2));
        EXPECT_EQ(below->touches, closes ? 1 : 0);
        release(1);
    }
}

TEST_F(DragHarness, ASecondFingerIsDeclinedOrTakesTheDragOverByTheRules) {
    for (const DragRules* rules : {&kNearCentreAlwaysWrong, &kTakeOverKeepStart}) {
        const bool takesOver = rules->choices.secondFinger == DragChoices::SecondFinger::TakesOver;
        SCOPED_TRACE(takesOver ? "takes over" : "declined");
        nextSetUp.rules = rules;
        PieceDragGame* game = showGame();
        DragPiece* first = game->piece(0);
        DragPiece* second = game->piece(1);
        const Vec2 left(350, 350);
        press(1, first->getPosition());
        // Away from both the start and the place of the first piece, so it shows later whether the
        // piece was left here or sent home.
        moveTo(1, left);
        press(2, second->getPosition());
        EXPECT_EQ(below->touches, takesOver ? 0 : 1);
        EXPECT_EQ(game->drag().held(), takesOver ? second : first);

        // Once another finger took over, the first one moves and drops nothing.
        moveTo(1, Vec2(400, 420));
        expectAt(first, takesOver ? left : Vec2(400, 420));
        expectAt(second, kPieces[1].start);
        moveTo(2, second->targetPoint);
        // When declined, this drops the first piece about 401 from its place, which is one wrong
        // answer. When taken over, the finger no longer owns a piece and nothing happens.
        release(1);
        EXPECT_EQ(game->drag().held(), takesOver ? second : nullptr);
        release(2);
        seconds(0.5);
        EXPECT_EQ(game->drag().held(), nullptr);
        EXPECT_EQ(wrongSounds(), takesOver ? 0 : 1);
        EXPECT_EQ(game->drag().placed(), takesOver ? 1 : 0);
        EXPECT_TRUE(first->draggable);
        EXPECT_EQ(first->getZOrder(), PieceDrag::kLiftZ);
        // A piece whose drag was taken over is neither judged nor sent home: it stays where the
        // first finger had brought it, and can still be dragged.
        expectAt(first, takesOver ? left : kPieces[0].start);
        expectAt(second, takesOver ? second->targetPoint : kPieces[1].start);
    }
}

TEST_F(DragHarness, AWrongDropGoesBackToWhereThePieceWasTakenOrToItsKeptStart) {
    for (const DragRules* rules : {&kNearCentreAlwaysWrong, &kTakeOverKeepStart}) {
        const bool kept = rules->choices.startPoint == DragChoices::StartPoint::Kept;
        SCOPED_TRACE(kept ? "kept" : "taken from");
        nextSetUp.rules = rules;
        PieceDragGame* game = showGame();
        DragPiece* piece = game->piece(0);
        const Vec2 home = piece->getPosition();
        dropAt(piece, home + Vec2(200, 200));
        seconds(0.1);
        // Taken while it slides home: it stops and stays under the finger.
        const Vec2 sliding = piece->getPosition();
        // Makes sure the piece is caught in the middle of its slide; at home, both rules would
        // give the same start point.
        ASSERT_GT(sliding.distance(home), 5);
        press(1, sliding);
        seconds(0.5);
        expectAt(piece, sliding);
        EXPECT_EQ(piece->startPoint, kept ? home : sliding);
        release(1);
        seconds(0.5);
        expectAt(piece, kept ? home : sliding);
        // Letting go without moving is a wrong answer too, as both sets of rules use
        // WrongWhen::Always.
        EXPECT_EQ(wrongSounds(), 2);
    }
}

TEST_F(DragHarness, ALiftedPieceShrinksBackAndOnlyAPieceThatLeftItsStartIsWrong) {
    nextSetUp.rules = &kLiftAndShrinkBack;
    nextSetUp.scale = 0.8f;
    struct Case {
        const char* what;
        Vec2 letGoFromStart;
        // Counts a piece as having left its start from a distance of 20 on: 19 is still no wrong
        // answer, 20 is one.
        int wrongs;
        // Running when let go: the lift, unless a wrong drop stopped it, the shrink back and the slide.
        size_t running;
    };
    const Case cases[] = {
        {"let go where taken", {0, 0}, 0, 3},
        {"let go 19 from its start", {19, 0}, 0, 3},
        {"let go 20 from its start", {0, 20}, 1, 2},
        {"let go far away", {300, 200}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for every case, so actions and wrong sounds from the case before are not
        // counted.
        PieceDragGame* game = showGame();
        DragPiece* piece = game->piece(1);
        const Vec2 home = piece->getPosition();
        press(1, home);
        if (c.letGoFromStart != Vec2(0, 0)) moveTo(1, home + c.letGoFromStart);
        release(1);
        // Must be read before time runs on, since the lift, the shrink and the slide all end
        // within the half second below.
        EXPECT_EQ(piece->numberOfRunningActions(), c.running);
        EXPECT_EQ(wrongSounds(), c.wrongs);
        seconds(0.5);
        expectAt(piece, home);
        // Back to the scale the piece was shown at, whether or not the drop counted as wrong.
        EXPECT_FLOAT_EQ(piece->getScale(), 0.8f);
    }

    // Held, the piece grows to its full size in 0.1 s.
    PieceDragGame* game = showGame();
    DragPiece* piece = game->piece(1);
    press(1, piece->getPosition());
    seconds(0.1);
    EXPECT_FLOAT_EQ(piece->getScale(), 1.0f);
    release(1);
}

TEST_F(DragHarness, ACancelLetsThePieceGoWhereItIsAndADropThatDoesNotPlaceLeavesItInPlay) {
    nextSetUp.rules = &kLetGoAndSwap;
    PieceDragGame* game = showGame();
    DragPiece* piece = game->piece(0);
    const Vec2 home = piece->getPosition();
    press(1, home);
    moveTo(1, Vec2(420, 330));
    touchCancel(1);
    frames(1);
    seconds(0.5);
    EXPECT_EQ(game->drag().held(), nullptr);
    // Half a second later the piece has not moved: this kind of cancel starts no slide and makes
    // no wrong sound.
    expectAt(piece, Vec2(420, 330));
    EXPECT_EQ(wrongSounds(), 0);
    EXPECT_TRUE(piece->draggable);

    // A wrong drop slides home in 0.15 s.
    dropAt(piece, Vec2(450, 360));
    EXPECT_EQ(wrongSounds(), 1);
    seconds(0.15);
    // Home is the first start, not (420, 330) where the cancel had left the piece, because these
    // rules keep the start point.
    expectAt(piece, home);

    // A right drop moves the piece onto its landing and hands it to the game, which counts nothing.
    game->events.clear();
    dropAt(piece, piece->targetPoint + Vec2(30, 0));
    seconds(0.2);
    expectAt(piece, piece->targetPoint);
    // No praise and no sparkle: landed is the game's one notice of the drop, and what follows is
    // left to the game.
    EXPECT_EQ(game->events, (std::vector<std::string>{"passing 0", "landed 0"}));
    // Still in play and not counted, unlike a right drop under the other rules, so the same piece
    // can be dragged again.
    EXPECT_TRUE(piece->draggable);
    EXPECT_EQ(game->drag().placed(), 0);
    EXPECT_EQ(sparkles(), 0);
}

TEST_F(DragHarness, ACancelJudgedAsAMissSendsThePieceHomeWithTheCorrectionEvenOnItsPlace) {
    nextSetUp.rules = &kMissAndPlainShrink;
    PieceDragGame* game = showGame();
    DragPiece* piece = game->piece(0);
    press(1, piece->getPosition());
    moveTo(1, piece->targetPoint);
    // Time for the lift to 1.5 to get under way, so the check on the scale below shows that a miss
    // undoes it.
    seconds(0.1);
    touchCancel(1);
    frames(1);
    EXPECT_EQ(game->drag().held(), nullptr);
    EXPECT_EQ(game->drag().placed(), 0);
    // The piece lay exactly on its place, yet the cancel counts as a wrong answer and places
    // nothing.
    EXPECT_EQ(wrongSounds(), 1);
    seconds(0.5);
    expectAt(piece, kPieces[0].start);
    EXPECT_FLOAT_EQ(piece->getScale(), 1.0f);
    EXPECT_TRUE(piece->draggable);
    // Another finger's cancel leaves a held piece alone.
    press(1, piece->getPosition());
    // An empty spot, so this finger takes nothing and its cancel belongs to no drag.
    touchBegin(2, designToWindow(Vec2(576, 560)));
    touchCancel(2);
    frames(1);
    EXPECT_EQ(game->drag().held(), piece);
    release(1);
}

TEST_F(DragHarness, APlainShrinkRunsAtAnEvenPace) {
    nextSetUp.rules = &kMissAndPlainShrink;
    PieceDragGame* game = showGame();
    DragPiece* piece = game->piece(1);
    dropAt(piece, piece->targetPoint);
    // Read after the drop and before time runs, as the scale from which the shrink starts; the
    // lift may not have reached its full 1.5.
    const float lifted = piece->getScale();
    // Half of the 0.3 s the shrink takes.
    seconds(0.15);
    // Half way through an even shrink; an eased one would be past 70 % of it.
    EXPECT_NEAR(piece->getScale(), lifted / 2, 0.06f);
    seconds(0.15);
    EXPECT_FLOAT_EQ(piece->getScale(), 0);
    expectAt(piece, piece->targetPoint);
}

}  // namespace
