/*
 * Checks the screen that asks for capital or small letters before tracing, and the catalog that
 * registers it with the tracing and dot games. Each test shows a chooser made with the fixture's
 * poster, then looks at its buttons and labels or taps one and looks at the scene and the stored
 * values that follow. The language has to be set before the chooser is shown, since it decides
 * between buttons with their own pictures and buttons with labels.
 */
#include <string>
#include <vector>

#include "TracingHarness.h"
#include "engine/Label.h"
#include "engine/Transition.h"
#include "sets/letters/GameConnectDots.h"
#include "sets/letters/GameLetterTracing.h"
#include "sets/letters/LettersTracingCatalog.h"
#include "sets/letters/Vesk_MainMenu.h"
#include "sets/letters/Vesk_MenuType.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/StaticIds.h"

namespace {

using engine::Vec2;

class TracingChooser : public testing_support::TracingHarness {
protected:
    void SetUp() override {
        TracingHarness::SetUp();
        // Known starting values: the Back test expects the game type to be 3 still, and the choice
        // test expects to land on letter 1.
        store().setInt("mainGameType", 3);
        store().setInt("letterTraceCurrentLetter", 1);
        poster = newPoster();
    }
    // Makes a new chooser at each call, which the loops need because a tap on a case button
    // replaces the scene.
    Vesk_MenuType* showChooser() {
        show(Vesk_MenuType::sceneWithTexture(poster.get()));
        return only<Vesk_MenuType>();
    }
};

TEST_F(TracingChooser, InEnglishTheButtonsCarryTheirOwnPictures) {
    Vesk_MenuType* chooser = showChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getPoster(), poster.get());
    EXPECT_EQ(textureOf(chooser->getCapsButton()->getNormalImage()), "Vesk_bt_uc.png");
    EXPECT_EQ(textureOf(chooser->getSmallButton()->getNormalImage()), "Vesk_bt_lc.png");
    EXPECT_EQ(chooser->getCapsButton()->getPosition(), Vec2(376, 320));
    EXPECT_EQ(chooser->getSmallButton()->getPosition(), Vec2(776, 320));
    // The English pictures carry the words themselves, so a label on top would be one too many.
    EXPECT_TRUE(labelsOn(chooser->getCapsButton()).empty());
    EXPECT_TRUE(labelsOn(chooser->getSmallButton()).empty());
    EXPECT_EQ(chooser->getBackButton()->getPosition(), Vec2(45, 595));
    EXPECT_FLOAT_EQ(chooser->getBackButton()->getScaleBase(), 0.7f);
    EXPECT_EQ(chooser->getBackButton()->getParent()->getZOrder(), 1000);
    EXPECT_EQ(chooser->getCapsButton()->getParent()->getZOrder(), 1000);

    std::vector<engine::Label*> titles = labelsOn(chooser);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0]->getString(), "Choose Upper Case Letters or Lower Case Letters!");
    EXPECT_FLOAT_EQ(titles[0]->getFontSize(), 28);
    EXPECT_EQ(titles[0]->getColor(), engine::Color3B(213, 52, 116));
    EXPECT_EQ(titles[0]->getPosition(), Vec2(576, 595));
}

TEST_F(TracingChooser, InOtherLanguagesTheButtonsCarryLabelsThatFit) {
    useLanguage("fr");
    // Fixed sizes make the label checks exact: on 300 by 120 the label sits at (150, 40), half the
    // width and a third of the height, and may be 255 wide, which is 85 percent of 300.
    writePicture("Vesk_l_bt_uc.png", 300, 120);
    writePicture("Vesk_l_bt_lc.png", 300, 120);
    Vesk_MenuType* chooser = showChooser();
    struct LabelCase {
        MenuItemSpriteScale* button;
        const char* text;
    };
    for (const LabelCase& c : {LabelCase{chooser->getCapsButton(), "Majuscules et encore des majuscules pour tous"},
                               LabelCase{chooser->getSmallButton(), "minuscules"}}) {
        SCOPED_TRACE(c.text);
        std::vector<engine::Label*> labels = labelsOn(c.button);
        ASSERT_EQ(labels.size(), 1u);
        engine::Label* label = labels[0];
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getColor(), engine::Color3B(213, 52, 116));
        EXPECT_EQ(label->getPosition(), Vec2(150, 40));
        // Two bounds hold the scale from both sides. A text 500 wide must end near 0.51, since
        // 0.51 of 500 is 255. A text narrower than 255 must keep a scale above 0.99, so a short
        // word is not shrunk.
        EXPECT_LE(label->getContentSize().width * label->getScale(), 255.0f);
        // Shrunk only as far as needed.
        EXPECT_GT(label->getContentSize().width * (label->getScale() + 0.01f),
                  std::min(255.0f, label->getContentSize().width));
    }
    EXPECT_EQ(textureOf(chooser->getCapsButton()->getNormalImage()), "Vesk_l_bt_uc.png");
    EXPECT_EQ(labelsOn(chooser)[0]->getString(), "Choisis");
}

struct CaseChoice {
    bool caps;
    const char* outline;
};

TEST_F(TracingChooser, ACaseStartsThePathOnItsFirstLetterWithThePoster) {
    for (const CaseChoice& c : {CaseChoice{true, "Vesk_trc-1.png"}, CaseChoice{false, "Vesk_trcl-1.png"}}) {
        SCOPED_TRACE(c.outline);
        // Set to true before each tap so that the false read afterwards must come from the choice.
        store().setBool("tracing_from_menu", true);
        Vesk_MenuType* chooser = showChooser();
        audio().clearRecord();
        tapItem(c.caps ? chooser->getCapsButton() : chooser->getSmallButton());
        EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
        EXPECT_FALSE(store().getBool("tracing_from_menu"));
        EXPECT_EQ(store().getBool("isCaps"), c.caps);
        GameLetterTracing* game = only<GameLetterTracing>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getLetterNumber(), 1);
        EXPECT_EQ(textureOf(game->getOutline()), c.outline);
        // The same poster object travels from the chooser into the game, not another one with the
        // same picture.
        EXPECT_EQ(game->getPoster(), poster.get());
    }
}

TEST_F(TracingChooser, BackSlidesInTheTitleMenuSilently) {
    Vesk_MenuType* chooser = showChooser();
    audio().clearRecord();
    tapItem(chooser->getBackButton());
    // The tap runs a single frame, so the 0.6 s slide is still the running scene and the title
    // menu is its incoming one.
    auto* slide = dynamic_cast<engine::TransitionMoveInT*>(running());
    ASSERT_NE(slide, nullptr);
    EXPECT_FLOAT_EQ(slide->getDuration(), 0.6f);
    EXPECT_EQ(slide->getIncoming()->getName(), kTitleMenuName);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(store().getInt("mainGameType"), 3);
}

TEST_F(TracingChooser, TheCatalogRegistersTheGamesTheChooserAndTheRebuild) {
    LettersTracingCatalog::registerAll();
    struct GameCase {
        int activity;
        bool tracing;
    };
    // With this type stored, activities 3 and 9 give a tracing game and 4 and 10 a dot game. Each
    // scene must hold one kind and not the other.
    store().setInt("mainGameType", 1);
    for (const GameCase& c : {GameCase{3, true}, GameCase{9, true}, GameCase{4, false}, GameCase{10, false}}) {
        SCOPED_TRACE(c.activity);
        engine::Scene* scene = SetRegistry::gameScene("Vesk", c.activity);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(findIn<GameLetterTracing>(scene) != nullptr, c.tracing);
        EXPECT_EQ(findIn<GameConnectDots>(scene) != nullptr, !c.tracing);
    }
    // Registering also fills this hook of the title menu, which is checked before it is called.
    ASSERT_TRUE(Vesk_MainMenu::tracingChooser);
    engine::Scene* chooserScene = Vesk_MainMenu::tracingChooser(poster.get());
    Vesk_MenuType* chooser = findIn<Vesk_MenuType>(chooserScene);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getPoster(), poster.get());

    // The restart hook works on the tracing on show, so the game goes on screen first and
    // instanceOnShow must agree with what is found there.
    show(SetRegistry::gameScene("Vesk", 3));
    GameLetterTracing* shown = only<GameLetterTracing>();
    ASSERT_EQ(GameLetterTracing::instanceOnShow(), shown);
    SetRegistry::runHook(StaticIds::kRestartLetterTracing);
    frames(2);
    // The old game may be gone by now, so its pointer is compared and not read. The second check
    // rules out that the hook merely removed it.
    EXPECT_NE(only<GameLetterTracing>(), shown);
    EXPECT_NE(only<GameLetterTracing>(), nullptr);
}

}  // namespace
