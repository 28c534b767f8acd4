/*
 * Checks the screen that asks for capitals, small letters or both before the flashcards open. The
 * tests show it in a chosen language, inspect its title and three buttons, then tap a button and
 * look at the stored settings and the scene now running. Those two settings, isCaps and isMix, are
 * how the choice reaches the browser. The last test covers the registration that connects the card
 * games and this screen to the rest of the program.
 */
#include <string>
#include <vector>

#include "CardGameHarness.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "sets/letters/CardGamesCatalog.h"
#include "sets/letters/GameFlashcardMemory.h"
#include "sets/letters/GameFlashcards.h"
#include "sets/letters/GameLetterMatch.h"
#include "sets/letters/GameLetterMemory.h"
#include "sets/letters/Vesk_MainMenu.h"
#include "sets/letters/Vesk_MenuTypeFlash.h"
#include "shell/MenuItemSpriteScale.h"

namespace {

using engine::Vec2;

class FlashcardsChooser : public testing_support::CardGameHarness {
protected:
    // The record is cleared after showing, so that the first sound a test finds comes from its own
    // tap.
    Vesk_MenuTypeFlash* showChooser() {
        show(Vesk_MenuTypeFlash::scene());
        chooser = only<Vesk_MenuTypeFlash>();
        audio().clearRecord();
        return chooser;
    }
    // A child that is not a button stays in the list as null, so that an index here equals the
    // child's place in the menu and a foreign child is noticed rather than skipped.
    std::vector<MenuItemSpriteScale*> choices() const {
        std::vector<MenuItemSpriteScale*> out;
        for (engine::Node* child : chooser->getChooserMenu()->getChildren())
            out.push_back(dynamic_cast<MenuItemSpriteScale*>(child));
        return out;
    }
    // Gives the first label found on the chooser, or null if there is none, which callers have to
    // check first.
    engine::Label* title() const {
        for (engine::Label* label : labelsOn(chooser)) return label;
        return nullptr;
    }
    // Searches the whole tree under root, depth first, and stops at the first match. A type
    // derived from T counts as well, and a null root gives false, so a scene that was not created
    // simply fails the check.
    template <class T>
    static bool holds(engine::Node* root) {
        if (!root) return false;
        if (dynamic_cast<T*>(root)) return true;
        for (engine::Node* child : root->getChildren())
            if (holds<T>(child)) return true;
        return false;
    }

    Vesk_MenuTypeFlash* chooser = nullptr;
};

struct ChoiceCase {
    const char* language;
    std::vector<std::string> pictures;
    std::vector<std::string> labels;  // one per button; empty: none
    const char* title;
};

TEST_F(FlashcardsChooser, OffersCapitalsSmallLettersAndBothInTheLanguage) {
    // English buttons carry no labels, while French ones use the _l_ pictures with a label on the
    // first two. The third has no label in either language.
    const std::vector<ChoiceCase> cases = {
        {"en",
         {"Vesk_bt_uc.png", "Vesk_bt_lc.png", "Vesk_bt_cc.png"},
         {"", "", ""},
         "Choose Upper Case Letters, Lower Case Letters, or Both!"},
        {"fr",
         {"Vesk_l_bt_uc.png", "Vesk_l_bt_lc.png", "Vesk_l_bt_cc.png"},
         {"Majuscules", "Minuscules", ""},
         "Choisis les majuscules, les minuscules ou les deux"},
    };
    // The first two buttons stand 200 units either side of the middle, 576; the third is centred
    // below them.
    const std::vector<Vec2> places = {Vec2(376, 410), Vec2(776, 410), Vec2(576, 185)};
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        showChooser();
        ASSERT_NE(title(), nullptr);
        EXPECT_EQ(title()->getString(), c.title);
        EXPECT_EQ(title()->getPosition(), Vec2(576, 595));
        EXPECT_EQ(title()->getColor(), engine::Color3B(213, 52, 116));
        EXPECT_FLOAT_EQ(title()->getFontSize(), 28);
        EXPECT_FLOAT_EQ(title()->getScale(), 1);

        const std::vector<MenuItemSpriteScale*> buttons = choices();
        ASSERT_EQ(buttons.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(buttons[i], nullptr);
            EXPECT_EQ(textureOf(buttons[i]->getNormalImage()), c.pictures[i]);
            EXPECT_EQ(textureOf(buttons[i]->getSelectedImage()), c.pictures[i]);
            EXPECT_EQ(buttons[i]->getPosition(), places[i]);
            const std::vector<engine::Label*> labels = labelsOn(buttons[i]);
            if (c.labels[i].empty()) {
                EXPECT_TRUE(labels.empty());
                continue;
            }
            ASSERT_EQ(labels.size(), 1u);
            EXPECT_EQ(labels[0]->getString(), c.labels[i]);
            EXPECT_EQ(labels[0]->getPosition(), Vec2(32, 40));
            EXPECT_EQ(labels[0]->getColor(), engine::Color3B(213, 52, 116));
        }
        MenuItemSpriteScale* back = chooser->getBackButton();
        EXPECT_EQ(back->getPosition(), Vec2(45, 595));
        EXPECT_FLOAT_EQ(back->getScaleBase(), 0.7f);
        EXPECT_EQ(back->getParent()->getZOrder(), 1000);
    }
}

TEST_F(FlashcardsChooser, ALongLabelShrinksToTheButtonLessItsMargin) {
    // Registered before the chooser is built, so the button has a known width: 300 less the margin
    // of 45 leaves 255 for the label.
    engine::TextureCache::shared().addVirtual("Vesk_l_bt_uc.png", engine::Size(300, 200));
    useLanguage("ge");
    showChooser();
    const std::vector<engine::Label*> labels = labelsOn(choices()[0]);
    ASSERT_EQ(labels.size(), 1u);
    engine::Label* label = labels[0];
    // The scale is expected to drop in steps of 0.01 and stop at the first that fits. For a label
    // 400 wide, 0.64 gives 256, too much, and 0.63 gives 252. Adding one step back must therefore
    // exceed 255; the extra 0.0001 absorbs float rounding.
    EXPECT_LT(label->getScale(), 1);
    EXPECT_LE(label->getContentSize().width * label->getScale(), 300 - 45);
    EXPECT_GT(label->getContentSize().width * (label->getScale() + 0.0101f), 300 - 45);
}

struct OpenCase {
    int button;
    bool caps, mixed;
};

TEST_F(FlashcardsChooser, EachChoiceStoresTheCaseAndOpensTheBrowser) {
    for (const OpenCase& c : {OpenCase{0, true, false}, OpenCase{1, false, false}, OpenCase{2, false, true}}) {
        SCOPED_TRACE(c.button);
        // Both settings start as the opposite of what is expected, so a choice that leaves one of
        // them unwritten fails.
        store().setBool("isCaps", !c.caps);
        store().setBool("isMix", !c.mixed);
        showChooser();
        tapItem(choices()[c.button]);
        EXPECT_EQ(effects().front(), "click.mp3");
        EXPECT_EQ(store().getBool("isCaps"), c.caps);
        EXPECT_EQ(store().getBool("isMix"), c.mixed);
        EXPECT_TRUE(holds<GameFlashcards>(running()));
        EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(running()), nullptr) << "opened plainly";
    }
}

TEST_F(FlashcardsChooser, BackSlidesTheTitleMenuInFromTheTop) {
    showChooser();
    tapItem(chooser->getBackButton());
    // Right after the tap the transition itself is the running scene, so the title menu is read
    // from it as the incoming one.
    auto* slide = dynamic_cast<engine::TransitionMoveInT*>(running());
    ASSERT_NE(slide, nullptr);
    EXPECT_FLOAT_EQ(slide->getDuration(), 0.6f);
    EXPECT_EQ(slide->getIncoming()->getName(), kTitleMenuName);
}

TEST_F(FlashcardsChooser, TheChoicesAreBuiltAfreshEachTimeTheChooserIsShown) {
    showChooser();
    // Holds the chooser while it has no parent; without this reference, removing it could destroy
    // it before it is added again.
    engine::RefPtr<engine::Node> keep(chooser);
    engine::Node* scene = chooser->getParent();
    scene->removeChild(chooser, false);
    scene->addChild(chooser);
    size_t menus = 0;
    for (engine::Node* child : chooser->getChildren())
        if (dynamic_cast<engine::Menu*>(child) && child->getZOrder() == 0) ++menus;
    EXPECT_EQ(menus, 1u);
    EXPECT_EQ(choices().size(), 3u);
}

TEST_F(FlashcardsChooser, TheCatalogRegistersTheCardGamesAndTheChooserOfTheTitleMenu) {
    SetRegistry::clear();
    // The hook is static and outlives the test, so its value is kept and put back at the end.
    // Setting it to null in between proves that registerAll() is what fills it.
    const auto before = Vesk_MainMenu::flashcardsChooser;
    Vesk_MainMenu::flashcardsChooser = nullptr;
    CardGamesCatalog::registerAll();
    ASSERT_TRUE(Vesk_MainMenu::flashcardsChooser);
    EXPECT_TRUE(holds<Vesk_MenuTypeFlash>(Vesk_MainMenu::flashcardsChooser()));

    struct Game {
        int activity;
        // Points to the holds<> made for one game type, which lets a single table check scenes of
        // different classes.
        bool (*holdsIt)(engine::Node*);
    };
    const std::vector<Game> games = {
        {1, &holds<GameFlashcardMemory>}, {7, &holds<GameFlashcardMemory>}, {2, &holds<GameLetterMemory>},
        {8, &holds<GameLetterMemory>},    {14, &holds<GameLetterMatch>},
    };
    for (const Game& g : games) {
        SCOPED_TRACE(g.activity);
        ASSERT_TRUE(SetRegistry::hasGameScene("Vesk", g.activity));
        EXPECT_TRUE(g.holdsIt(SetRegistry::gameScene("Vesk", g.activity)));
    }
    // These are the remaining numbers from 1 to 14, which the catalog must leave without a scene.
    for (int other : {3, 4, 5, 6, 9, 10, 11, 12, 13}) EXPECT_FALSE(SetRegistry::hasGameScene("Vesk", other)) << other;
    Vesk_MainMenu::flashcardsChooser = before;
}

}  // namespace
