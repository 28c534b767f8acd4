/*
 * Plays a small painting game of two right items and a wrong one, and checks what a tap does to
 * the sounds, the sparkles, the children's look, the item and its fill picture. PaintGame has to
 * be built without arguments, so its rules and the crayon colour reach it through two variables of
 * this namespace. The fixture resets the colour for each test, and showGame() sets the rules
 * before it builds the scene. A parameterised table then follows single taps over time, and the
 * remaining tests cover repeated wrong taps, the win and items without a usable fill.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "sets/colouring/Dravo_Games.h"
#include "sets/colouring/Dravo_ItemChoice.h"
#include "shell/AnswerItem.h"
#include "shell/ColouringTapGame.h"
#include "shell/MenuItemSpriteScale.h"
#include "PlayHarness.h"

namespace {

using engine::Color3B;
using engine::Random;
using engine::Vec2;
using Naming = ColouringTapGame::Naming;
using Correction = ColouringTapGame::Correction;
using Rules = ColouringTapGame::Rules;

// The colour the test's play layer hands out as the active crayon's.
Color3B crayon{0, 124, 255};
// The profile is built once and shared by every game here. Its lambda captures nothing and reads
// the crayon variable each time it is called, so a test can change the colour between taps without
// a new profile.
const ColouringTapProfile& testTaps() {
    static const ColouringTapProfile taps{Dravo_Games::frame(), Dravo_Games::taps().makeItem,
                                          [](ColouringTapGame*) { return crayon; }};
    return taps;
}

// One picture to tap and what the game is told about it. The frame name also gives the fill's
// name, "f-" put in front, so "it1.png" is filled by "f-it1.png".
struct Pick {
    const char* frame;
    Vec2 at;
    float scale;
    bool right;
    const char* sound;
};
// Two right items (A, B) and a wrong one (W).
const std::vector<Pick> kPicks = {
    {"it1.png", {306, 442}, 1.0f, true, "l1.mp3"},
    {"it2.png", {576, 322}, 0.85f, true, "l2.mp3"},
    {"it3.png", {868, 312}, 0.7f, false, "l3.mp3"},
};
// PaintGame's constructor copies or reads these rules while the scene is being built, so they must
// be set before that. The value given here stands only until the first showGame().
Rules nextRules{1, Naming::Named, Correction::Lagged, GameFrame::TitleFit::Always};

// The smallest game on top of ColouringTapGame. It keeps the items in the order of kPicks, so that
// items[i] belongs to kPicks[i]; the tests index both with the same number.
class PaintGame : public ColouringTapGame {
public:
    static PaintGame* create() { return engine::makeAutoreleased<PaintGame>(); }
    PaintGame() : ColouringTapGame(testTaps(), nextRules, "qgame3.mp3") {}

    void addItems() override {
        for (const Pick& p : kPicks) items.push_back(addItem(p.frame, p.at, p.scale, p.right, p.sound));
    }
    Title title() const override { return {"Paint it.", "paint_it", ""}; }

    std::vector<AnswerItem*> items;
};

// Shows a PaintGame inside a real play scene and offers the tests short ways to read its host, its
// sparkles and the children.
class ColouringTaps : public testing_support::PlayHarness {
protected:
    // The pictures are registered after the base set-up and before any game is built, since the
    // items look up their frames by name. Each pick needs two frames, its own and its fill's.
    void SetUp() override {
        PlayHarness::SetUp();
        engine::TextureCache::shared().addVirtual("bt_Speaker.png", engine::Size(90, 90));
        for (const Pick& p : kPicks) {
            addFrame(p.frame, engine::Size(120, 120));
            addFrame(std::string("f-") + p.frame, engine::Size(120, 120));
        }
        // A parameterised test leaves another colour in this shared variable, so every test starts
        // from the same one again.
        crayon = Color3B(0, 124, 255);
    }

    // The game in a colouring play scene, past the children's first blink, with a clean record.
    PaintGame* showGame(const Rules& rules) {
        // Must come before playScene(), as the game's constructor reads the rules.
        nextRules = rules;
        show(testProfile(Dravo_GameLayer::profile(), games_).playScene());
        seconds(0.45);
        // Cleared only after the wait, so that sounds from the opening of the scene do not count
        // as sounds of a tap.
        audio().clearRecord();
        // Drops random values scripted earlier; what a test scripts after this call is then there
        // for its tap alone.
        Random::clearScripts();
        std::vector<PaintGame*> found = findAll<PaintGame>();
        // Gives null when the scene holds no PaintGame or more than one, so a test does not go on
        // with an arbitrary one.
        return found.size() == 1 ? found.front() : nullptr;
    }
    GameHost* host() { return playLayer()->getHost(); }
    size_t bursts() {
        // Each comparison adds 1 for a particle system and 0 for another node. Only direct
        // children of the host are counted, and a burst that has already been removed no longer
        // is.
        size_t n = 0;
        for (engine::Node* child : host()->getChildren()) n += dynamic_cast<engine::ParticleSystem*>(child) != nullptr;
        return n;
    }
    // The look's numeric value is the number in the picture's name, so a look of value 2 would be
    // "boy2.png". The boy stands for the children here; the other pictures are not looked at.
    bool kidsLook(ReactingKids::Look look) {
        const std::string n = std::to_string(static_cast<int>(look));
        return shows(playLayer()->getKids().getBoy(), "boy" + n + ".png");
    }
    void tapItem(AnswerItem* item) { tapNode(item); }

private:
    // The table has a single entry, which makes PaintGame the one game the play scene can take
    // from it.
    const GameTable games_{{3, &GameTable::make<PaintGame>}};
};

// Checks the node structure that painting relies on: the fill and the item's menu are neighbours
// under the game and share one coordinate system.
TEST_F(ColouringTaps, EachItemStandsAloneInAMenuOverItsHiddenFillAtTheSamePlaceAndScale) {
    PaintGame* game = showGame({1, Naming::Named, Correction::Lagged, GameFrame::TitleFit::Always});
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->items.size(), kPicks.size());
    const std::vector<engine::Node*>& children = game->getChildren();
    for (size_t i = 0; i < kPicks.size(); ++i) {
        SCOPED_TRACE(kPicks[i].frame);
        AnswerItem* item = game->items[i];
        EXPECT_NE(dynamic_cast<Dravo_ItemChoice*>(item), nullptr);
        // Both the normal and the pressed image show the same frame, so the picture does not
        // change under the finger.
        EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(item->getNormalImage()), kPicks[i].frame));
        EXPECT_TRUE(shows(dynamic_cast<engine::Sprite*>(item->getSelectedImage()), kPicks[i].frame));
        EXPECT_EQ(item->getPosition(), kPicks[i].at);
        EXPECT_FLOAT_EQ(item->getScale(), kPicks[i].scale);
        EXPECT_EQ(item->right, kPicks[i].right);
        EXPECT_EQ(item->soundName, kPicks[i].sound);
        // The game's own record of right answers must agree with the flag on the item, since a tap
        // is judged through the game.
        EXPECT_EQ(game->getAnswers().isRight(item), kPicks[i].right);

        engine::Sprite* fill = item->getFillSprite();
        ASSERT_NE(fill, nullptr);
        EXPECT_TRUE(shows(fill, std::string("f-") + kPicks[i].frame));
        EXPECT_EQ(fill->getPosition(), kPicks[i].at);
        EXPECT_FLOAT_EQ(fill->getScale(), kPicks[i].scale);
        EXPECT_FALSE(fill->isVisible());

        auto* menu = dynamic_cast<engine::Menu*>(item->getParent());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getChildrenCount(), 1u);
        // With the menu at the origin, the item's position inside it equals a position in the
        // game. Without that, equal coordinates for item and fill would not put them on the same
        // spot.
        EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
        ASSERT_EQ(fill->getParent(), game);
        ASSERT_EQ(menu->getParent(), game);
        // Equal z orders leave the drawing order to the order of the children, which is why the
        // check of neighbouring places below means something.
        EXPECT_EQ(fill->getZOrder(), 0);
        EXPECT_EQ(menu->getZOrder(), 0);
        // The fill comes first, so the item's picture draws over it.
        const auto fillAt = std::find(children.begin(), children.end(), fill);
        const auto menuAt = std::find(children.begin(), children.end(), menu);
        EXPECT_EQ(menuAt - fillAt, 1);
    }
    // The frame comes after the pictures.
    EXPECT_GT(std::find(children.begin(), children.end(), game->getTitleLabel()) - children.begin(),
              std::find(children.begin(), children.end(), game->items.back()->getParent()) - children.begin());
}

// What the record holds at a time after the tap.
struct Heard {
    // Seconds counted from the tap, not from the row's entry before. The effects are the whole
    // record up to that time, so a later entry repeats the earlier sounds.
    double at;
    std::vector<std::string> effects;
};
// One tap and its expected course. The draws are the random values the tap uses up: a right tap
// takes two, where 2 goes with "pencil3.mp3" and 0 with "correct_1.mp3"; a wrong tap takes one,
// where 1 goes with "wrong_2.mp3".
struct TapRow {
    const char* what;
    Naming naming;
    Correction correction;
    size_t item;  // 0 right, 2 wrong
    std::vector<uint32_t> draws;
    std::vector<Heard> heard;
    size_t bursts;
    ReactingKids::Look look;  // at 0.75 s
    bool painted;
};

class ColouringTapsTaps : public ColouringTaps, public ::testing::WithParamInterface<TapRow> {};

// Runs one row: script the random values, tap, then step through the times and compare the whole
// sound record at each. The state of the item and of the others is checked at the end.
TEST_P(ColouringTapsTaps, SoundsHostAndItemFollowTheTap) {
    const TapRow& row = GetParam();
    // Two needed, so the right tap is not the win.
    PaintGame* game = showGame({2, row.naming, row.correction, GameFrame::TitleFit::Always});
    AnswerItem* item = game->items[row.item];
    // Set just before the tap and changed right after it, so the fill's colour tells at which
    // moment the crayon was read.
    crayon = Color3B(255, 192, 0);
    Random::scriptArc4(row.draws);
    tapItem(item);
    crayon = Color3B(230, 0, 0);
    EXPECT_EQ(bursts(), row.bursts);

    // The clock starts one frame in, for the frame the tap itself is reckoned to take. Each wait
    // is then the difference to the next time: from 0.65 to 0.75 it is 0.1 s.
    double now = 1.0 / 60;
    for (const Heard& h : row.heard) {
        seconds(h.at - now);
        now = h.at;
        EXPECT_EQ(effects(), h.effects) << "at " << h.at << " s";
    }
    // This is read at the last time of the row, which is 0.75 s for the wrong taps and 0.55 s for
    // the right ones.
    EXPECT_TRUE(kidsLook(row.look));
    // Nothing left over means that the tap drew as many random values as the row lists.
    EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
    EXPECT_FALSE(host()->isFinished());

    engine::Sprite* fill = item->getFillSprite();
    // A painted item is switched off, so it cannot be found twice; a wrong one stays on.
    EXPECT_EQ(item->isEnabled(), !row.painted);
    EXPECT_EQ(fill->isVisible(), row.painted);
    // Painted in the crayon of the tap, and a later crayon repaints nothing.
    if (row.painted) {
        EXPECT_EQ(fill->getColor(), Color3B(255, 192, 0));
    }
    EXPECT_EQ(game->getAnswers().found(), row.painted ? 1 : 0);
    for (AnswerItem* other : game->items) {
        if (other != item) {
            EXPECT_FALSE(other->getFillSprite()->isVisible());
        }
    }
}

// The times come in pairs around each sound. With Lagged, the correction falls between 0.65 and
// 0.75 s whether or not the item is named, so the wait does not depend on a name being spoken;
// with AtOnce it is there by 0.05 s. A right tap gets its praise between 0.45 and 0.55 s in both
// rows, and naming only adds "l1.mp3" before it.
INSTANTIATE_TEST_SUITE_P(
    Taps, ColouringTapsTaps,
    ::testing::Values(
        TapRow{"NamedWrong",
               Naming::Named,
               Correction::Lagged,
               2,
               {1},
               {{0.65, {"l3.mp3"}}, {0.75, {"l3.mp3", "wrong_2.mp3"}}},
               0,
               ReactingKids::Look::Wrong,
               false},
        TapRow{"SilentWrong",
               Naming::Silent,
               Correction::AtOnce,
               2,
               {1},
               {{0.05, {"wrong_2.mp3"}}, {0.75, {"wrong_2.mp3"}}},
               0,
               ReactingKids::Look::Wrong,
               false},
        TapRow{"SilentWrongLagged",
               Naming::Silent,
               Correction::Lagged,
               2,
               {1},
               {{0.65, {}}, {0.75, {"wrong_2.mp3"}}},
               0,
               ReactingKids::Look::Wrong,
               false},
        TapRow{"NamedRight",
               Naming::Named,
               Correction::Lagged,
               0,
               {2, 0},
               {{0.35, {"pencil3.mp3", "magic.mp3"}},
                {0.45, {"pencil3.mp3", "magic.mp3", "l1.mp3"}},
                {0.55, {"pencil3.mp3", "magic.mp3", "l1.mp3", "correct_1.mp3"}}},
               2,
               ReactingKids::Look::Right,
               true},
        TapRow{"SilentRight",
               Naming::Silent,
               Correction::AtOnce,
               0,
               {4, 0},
               {{0.45, {"pencil5.mp3", "magic.mp3"}}, {0.55, {"pencil5.mp3", "magic.mp3", "correct_1.mp3"}}},
               2,
               ReactingKids::Look::Right,
               true}),
    [](const ::testing::TestParamInfo<TapRow>& info) { return std::string(info.param.what); });

// Hearing the name twice shows that the second tap was acted on too. The lagged correction is not
// due yet, so the names are the whole record. One find would win here, so the game not being won
// shows that wrong taps do not count.
TEST_F(ColouringTaps, AWrongItemStaysTappable) {
    PaintGame* game = showGame({1, Naming::Named, Correction::Lagged, GameFrame::TitleFit::Always});
    tapItem(game->items[2]);
    tapItem(game->items[2]);
    EXPECT_EQ(effects(), (std::vector<std::string>{"l3.mp3", "l3.mp3"}));
    EXPECT_FALSE(game->getAnswers().isWon());
}

// Follows the win from the tap to the change of question: the host finishes and the next question
// is scheduled at once, while the change itself comes 3.5 s later.
TEST_F(ColouringTaps, TheLastNeededFindWinsAndGoesOn3_5sLaterAfterWhichOnlyTheSpeakerActs) {
    PaintGame* game = showGame({2, Naming::Named, Correction::Lagged, GameFrame::TitleFit::Always});
    PlayLayer* layer = playLayer();
    tapItem(game->items[1]);
    EXPECT_FALSE(host()->isFinished());
    // One of two finds must leave the schedule empty, or the game would move on too early.
    EXPECT_FALSE(layer->isScheduled(&PlayLayer::nextQuestion));
    tapItem(game->items[0]);
    EXPECT_TRUE(host()->isFinished());
    EXPECT_TRUE(game->getAnswers().isWon());
    EXPECT_TRUE(layer->isScheduled(&PlayLayer::nextQuestion));

    // Nothing more is judged: no name, no correction, no sparkle, nothing painted; past the
    // praise of the winning tap only the cheer of the win sounds.
    seconds(0.6);
    audio().clearRecord();
    // Counted after the wait and before the extra tap, so that bursts still left from the win do
    // not count against that tap.
    const size_t sparkles = bursts();
    tapItem(game->items[2]);
    seconds(0.8);
    ASSERT_EQ(effects().size(), 1u);
    // rfind with position 0 can match only at the very start, so this asks whether the name begins
    // with "happy" and accepts whichever ending was drawn.
    EXPECT_EQ(effects()[0].rfind("happy", 0), 0u) << effects()[0];
    EXPECT_EQ(bursts(), sparkles);
    // The wrong item is still enabled after the win, so it is the game that ignores the tap, not a
    // disabled item.
    EXPECT_TRUE(game->items[2]->isEnabled());
    EXPECT_FALSE(game->items[2]->getFillSprite()->isVisible());

    audio().clearRecord();
    tapNode(game->getSpeakerButton());
    // The sound is the one PaintGame passes to its base constructor.
    EXPECT_EQ(effects(), std::vector<std::string>{"qgame3.mp3"});

    // 89 frames after the winning tap so far.
    seconds(2.0);
    // At 60 frames a second, 2.0 s adds 120 frames: 89 + 120 = 209, one short of the 210 that make
    // 3.5 s. The two frames that follow carry it past that point, so the change is pinned to
    // within a frame or two.
    EXPECT_EQ(slide(), nullptr);
    frames(2);
    EXPECT_NE(slide(), nullptr);
}

// Two right items lose their fill in different ways, one by null and one by a node of the wrong
// kind. Both finds must still count, or the question could not be won.
TEST_F(ColouringTaps, AnItemWithoutItsFillIsJudgedAsUsualAndPaintsNothingLoggedOnce) {
    PaintGame* game = showGame({2, Naming::Silent, Correction::AtOnce, GameFrame::TitleFit::Always});
    game->items[0]->setFillSprite(nullptr);
    // A node of another kind in the slot counts as none.
    engine::Label* stranger = engine::Label::create("x", "Arial", 10);
    game->addChild(stranger);
    game->items[1]->setUserData(static_cast<engine::Node*>(stranger));

    tapItem(game->items[0]);
    tapItem(game->items[1]);
    EXPECT_TRUE(game->getAnswers().isWon());
    EXPECT_FALSE(game->items[0]->isEnabled());
    EXPECT_TRUE(stranger->isVisible());
    // The label keeps its white. Had it been taken for a fill, it would now have the crayon's
    // colour, 0, 124, 255.
    EXPECT_EQ(stranger->getColor(), Color3B(255, 255, 255));
    // Two taps met a missing fill, yet the message is written a single time.
    EXPECT_EQ(logs().count("without its fill sprite paints nothing"), 1u);
}

}  // namespace
