/*
 * Checks where the parts of each kids title menu stand, at rest on two window shapes and on their
 * way in, and which label, sheets and counters building a menu brings. kLayouts holds what differs
 * between the sets and kWindows the scale and margins of each window; the expected positions are
 * worked out from the two together. Since positions depend on picture sizes, SetUp registers
 * pictures of known sizes before a menu is built. Tests that leave the harness's window as it is
 * expect a scale of 1 and no margins.
 */
#include <optional>
#include <string>
#include <vector>

#include "KidsMenuHarness.h"
#include "engine/AnimationCache.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {

using engine::Vec2;
using testing_support::KidsMenu;
using testing_support::kidsMenus;

const engine::Size kChildren(600, 400);
const engine::Size kLogo(400, 200);

// What the Parts fix for each menu's layout.
struct Layout {
    const char* word;
    const char* background;
    // backgroundSize is the picture's own size, coverUnits the size that the cover scale divides
    // by. They can differ, as 700 against 640 for the height of the home picture.
    engine::Size backgroundSize;
    engine::Size coverUnits;
    const char* children;
    int childrenZ;
    float childrenLift;        // points above the bottom edge
    float childrenMarginLift;  // times the top margin in design units
    std::optional<float> logoLeft;  // none: the logo sits on the background at (350, 185)
    engine::Color3B panel;
    // panelPoints is added as it is, panelUnits is multiplied by the window's scale. On the 2048
    // wide window 10 and 190 give 1024 + 10 + 190 * 1.777778, about 1371.8.
    float panelPoints, panelUnits;
};

const Layout kLayouts[] = {
    {"Nilka", "bg.png", {1024, 700}, {1024, 640}, "intro_kids_3.png", 255, 0, 0, 450.f, {152, 222, 45}, 10, 190},
    {"Orvi", "background.png", {1024, 700}, {1024, 640}, "intro_kids.png", 0, 20, 0, 35.f, {255, 255, 0}, 10, 190},
    {"Dravo", "background.png", {1136, 700}, {1136, 758}, "intro_kids.png", 0, 20, 1.1f, std::nullopt,
     {147, 97, 244}, 0, 180},
};

// The numbers fit a design of 1152 by 640. For 2400 by 1080 the scale is the smaller of 2400 /
// 1152 and 1080 / 640, so 1.6875; the design then takes 1944 points of the width and leaves (2400
// - 1944) / 2 = 228 at each side.
struct Window {
    const char* name;
    float width, height, scale;
    Vec2 inner;  // the inner layer's position
};

const Window kWindows[] = {
    {"letterboxed", 2048, 1536, 1.777778f, {0, 199.1111f}},
    {"wide", 2400, 1080, 1.6875f, {228, 0}},
};

// The tolerance takes up float rounding and the four decimals kept in kWindows, such as 199.1111.
bool near(const Vec2& a, const Vec2& b) { return a.distance(b) < 0.05f; }

// A menu laid out like the party set's, whose new-game button stands at rest from the start.
KidsTitleMenuProfile standingNewGame() {
    KidsTitleMenuProfile profile = Orvi_MainMenu::makeProfile();
    // Only the slide is switched off; the button has to end up where a sliding one comes to rest.
    profile.menu.moreGamesSlidesIn = false;
    return profile;
}
using StandingNewGameMenu = testing_support::MenuWith<&standingNewGame>;

class KidsTitleMenuLayout : public testing_support::KidsMenuHarness {
protected:
    void SetUp() override {
        KidsMenuHarness::SetUp();
        for (const Layout& l : kLayouts) {
            engine::TextureCache& textures = engine::TextureCache::shared();
            // The names must be the ones the menu asks for, with the set's word in front, and the
            // sizes enter into the scales and resting places below.
            textures.addVirtual(std::string(l.word) + "_" + l.background, l.backgroundSize);
            textures.addVirtual(std::string(l.word) + "_" + l.children, kChildren);
            textures.addVirtual(std::string(l.word) + "_game_logo.png", kLogo);
        }
    }
    static const KidsMenu& menuOf(const Layout& l) { return testing_support::kidsMenu(l.word); }
};

TEST_F(KidsTitleMenuLayout, EachMenuRestsWhereItsSetPlacesItOnEveryWindowShape) {
    for (const Layout& l : kLayouts) {
        for (const Window& w : kWindows) {
            SCOPED_TRACE(std::string(l.word) + " on a " + w.name + " window");
            setWindow(w.width, w.height);
            store().setBool("didPlaySecondSong", true);
            ASSERT_NE(showMenu(menuOf(l)), nullptr);
            seconds(0.8);  // the slides are over
            const float s = w.scale;
            const float W = w.width, H = w.height;

            // The width decides first, and the height takes over when the picture would leave a
            // gap. For the home picture on 2048 by 1536, 2048 / 1024 = 2 makes it 1400 high, less
            // than 1536, so the scale becomes 1536 / 640 = 2.4. On 2400 by 1080 it stays at
            // 2.34375.
            float cover = W / l.coverUnits.width;
            if (l.backgroundSize.height * cover < H) cover = H / l.coverUnits.height;
            engine::Sprite* background = menu->getBackground();
            EXPECT_EQ(textureOf(background), prefixed(menuOf(l), l.background));
            EXPECT_NEAR(background->getScale(), cover, 1e-4);
            EXPECT_TRUE(near(background->getPosition(), Vec2(W / 2, H / 2)));

            engine::Sprite* children = menu->getChildren();
            EXPECT_EQ(textureOf(children), prefixed(menuOf(l), l.children));
            EXPECT_EQ(children->getZOrder(), l.childrenZ);
            const float k = 0.85f * s;
            EXPECT_NEAR(children->getScale(), k, 1e-4);
            // For Dravo on the letterboxed window k is about 1.511, so half the height is 302.2;
            // with 20 points and 1.1 * 199.1111 / 1.777778 = 123.2 the sprite rests at about
            // 445.4. The wide window has no top margin, so there the last term is 0.
            const float restY = kChildren.height * k / 2 + l.childrenLift + l.childrenMarginLift * w.inner.y / s;
            EXPECT_TRUE(near(children->getPosition(), Vec2(0.175f * kChildren.width * k, restY)))
                << children->getPosition().x << ", " << children->getPosition().y;

            engine::Sprite* logo = menu->getLogo();
            EXPECT_EQ(textureOf(logo), prefixed(menuOf(l), "game_logo.png"));
            // A logo of its own is scaled with the window and checked by its lower left corner.
            // One painted on the background is that sprite's child, so it keeps scale 1 and
            // coordinates in the picture's own units.
            if (l.logoLeft) {
                EXPECT_EQ(logo->getParent(), menu);
                EXPECT_NEAR(logo->getScale(), s, 1e-4);
                EXPECT_TRUE(near(logo->getBoundingBox().origin, Vec2(*l.logoLeft, 25)));
            } else {
                EXPECT_EQ(logo->getParent(), background) << "it grows and shrinks with the background";
                EXPECT_FLOAT_EQ(logo->getScale(), 1);
                EXPECT_TRUE(near(logo->getPosition(), Vec2(350, 185)));
            }

            engine::LayerColor* panel = menu->getPanel();
            EXPECT_EQ(panel->getColor(), l.panel);
            EXPECT_EQ(panel->getOpacity(), 255);
            EXPECT_TRUE(near(panel->getPosition(), Vec2(W / 2 + l.panelPoints + l.panelUnits * s, -2000)));

            // Play, the settings corner and the grown-up row as in every one of these menus.
            const Vec2 play(W / 2 - 50 * s, H / 2 + 10);
            // In play the 10 is in plain points while the 50 grows with the scale; the settings
            // and new-game buttons are offset from it in design units.
            EXPECT_TRUE(near(menu->getPlayButton()->getPosition(), play));
            EXPECT_TRUE(near(menu->getSettingsButton()->getPosition(), play + Vec2(-180, 180) * s));
            MenuItemSpriteScale* newGame = buttonShowing(prefixed(menuOf(l), "iconNew.png"));
            ASSERT_NE(newGame, nullptr);
            EXPECT_TRUE(near(newGame->getPosition(), play + Vec2(439, -153) * s));

            // The switch alone in its menu, 48 design units from the window's left and 43 from its top.
            MenuItemSpriteScale* musicSwitch = menu->getMusicSwitch();
            // The switch's coordinates belong to the inner layer, so the margin is taken back out:
            // 48 - 228 / 1.6875 is about -87.1 on the wide window, and 597 + 112 is 709 on the
            // letterboxed one.
            EXPECT_TRUE(near(musicSwitch->getPosition(), Vec2(48 - w.inner.x / s, 597 + w.inner.y / s)));
            // The same place reached from outside: the item's origin in world coordinates plus
            // half its size, at 0.7 times the window's scale, gives its centre, which must not
            // depend on the margins.
            EXPECT_TRUE(near(musicSwitch->convertToWorldSpace(Vec2()) +
                                 Vec2(musicSwitch->getContentSize().width, musicSwitch->getContentSize().height) *
                                     (0.7f * s / 2),
                             Vec2(48 * s, H - 43 * s)));
            EXPECT_EQ(musicSwitch->getParent()->getChildren().size(), 1u);
            EXPECT_EQ(musicSwitch->getParent()->getParent(), menu->getInnerLayer());
            for (MenuItemSpriteScale* item : findAll<MenuItemSpriteScale>())
                EXPECT_EQ(textureOf(item->getNormalImage()).find("bt_Home"), std::string::npos);
        }
    }
}

TEST_F(KidsTitleMenuLayout, TheChildrenAndARisingLogoComeInFromOutsideTheWindow) {
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(l.word);
        store().setString("active_game", l.word);
        // The scene is built without being run, so that the starting positions can be read before
        // a slide begins; the RefPtr holds it meanwhile.
        engine::RefPtr<engine::Scene> scene(menuOf(l).scene());
        auto* built = dynamic_cast<KidsTitleMenu*>(scene->getChildren().front());
        ASSERT_NE(built, nullptr);
        engine::Sprite* children = built->getChildren();
        const float k = 0.85f;
        // Start and rest lie one scaled width plus 25 points apart: for a width of 510 that is
        // -445.75 here against 89.25 at rest.
        EXPECT_TRUE(near(children->getPosition(),
                         Vec2(-0.825f * kChildren.width * k - 25, kChildren.height * k / 2 + l.childrenLift)));
        engine::Sprite* logo = built->getLogo();
        const Vec2 logoStart = logo->getPosition();
        show(scene.get());
        seconds(0.3);
        EXPECT_LT(children->getBoundingBox().minX(), -0.175f * kChildren.width * k);
        EXPECT_GT(children->getBoundingBox().minX(), -kChildren.width * k - 25);
        if (l.logoLeft) {
            // The centre starts half a height below the window, so the logo's top edge lies on the
            // window's bottom edge. After 0.3 s its lower edge has to be on the way from -200 to
            // 25.
            EXPECT_TRUE(near(logoStart, Vec2(kLogo.width / 2 + *l.logoLeft, -kLogo.height / 2)));
            EXPECT_GT(logo->getBoundingBox().minY(), -kLogo.height);
            EXPECT_LT(logo->getBoundingBox().minY(), 25);
        } else {
            EXPECT_EQ(logo->numberOfRunningActions(), 0u) << "the painted logo does not move";
        }
    }
}

TEST_F(KidsTitleMenuLayout, ANewGameButtonCanStandAtRestFromTheStart) {
    store().setString("active_game", "Orvi");
    show(StandingNewGameMenu::scene());
    ASSERT_EQ(findAll<KidsTitleMenu>().size(), 1u);
    menu = findAll<KidsTitleMenu>().front();
    MenuItemSpriteScale* newGame = buttonShowing("Orvi_iconNew.png");
    ASSERT_NE(newGame, nullptr);
    const Vec2 play = menu->getPlayButton()->getPosition();
    // Checked before time passes as well as after it, because a button that slides in would fail
    // only the first check.
    EXPECT_TRUE(near(newGame->getPosition(), play + Vec2(439, -153)));
    seconds(0.8);
    EXPECT_TRUE(near(newGame->getPosition(), play + Vec2(439, -153)));
}

TEST_F(KidsTitleMenuLayout, OnlyTheHomeChildrenStandOverPlay) {
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(l.word);
        ASSERT_NE(showMenu(menuOf(l)), nullptr);
        const int playZ = menu->getPlayButton()->getParent()->getZOrder();
        EXPECT_EQ(playZ, 2);
        // The play button's menu has z order 2, so 255 puts the home children over it and 0 puts
        // the others under it.
        EXPECT_EQ(menu->getChildren()->getZOrder() > playZ, std::string(l.word) == "Nilka");
    }
}

TEST_F(KidsTitleMenuLayout, ThePlayLabelComesFromTheSetsGamesTable) {
    struct Case {
        const char* word;
        const char* language;
        const char* text;  // null: no label
        float size;
        float scale;
    };
    const Case cases[] = {
        {"Nilka", "en", nullptr, 0, 0},
        {"Nilka", "fr", "jeux", 24, 1},
        {"Orvi", "ar", "alab", 32, 1},
        // 23 letters at 24 points measure 303.6: shrunk to 0.49, the last step within 150.
        {"Orvi", "ge", "Spiele fuer alle Kinder", 24, 0.49f},
        {"Dravo", "en", nullptr, 0, 0},
        {"Dravo", "fr", "coloriages", 24, 1},
        {"Dravo", "ar", "talwin", 32, 1},
        // An empty text, which the shrink leaves alone.
        {"Dravo", "tc", "", 24, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " in " + c.language);
        useKidsLanguage(c.language);
        ASSERT_NE(showMenu(testing_support::kidsMenu(c.word)), nullptr);
        engine::Label* label = expectPlayLabel(menu->getPlayButton(), c.text, c.size);
        if (!label) continue;
        // At 0.50 the long text would still measure 151.8, over the 150 allowed; at 0.49 it
        // measures 148.8.
        EXPECT_NEAR(label->getScale(), c.scale, 1e-4);
        EXPECT_EQ(label->getPosition(), Vec2(menu->getPlayButton()->getContentSize().width / 2, 48));
    }
}

TEST_F(KidsTitleMenuLayout, BuildingLoadsTheSetsSheetsAndTheRewardsWings) {
    struct Case {
        const char* word;
        std::vector<std::string> sheets;
        bool wings;
    };
    const Case cases[] = {
        {"Nilka", {"Nilka_Graphics.plist", "Nilka_Settings.plist", "boygirl.plist"}, true},
        {"Orvi", {"Orvi_Graphics.plist", "Orvi_Settings.plist", "boygirl.plist"}, true},
        {"Dravo", {"Dravo_Graphics.plist", "Dravo_Settings.plist", "Dravo_stamps.plist", "boygirl.plist"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        knowOnlyTheWingFrames();
        engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
        logs().clear();
        ASSERT_NE(showMenu(testing_support::kidsMenu(c.word)), nullptr);
        // No sheet is shipped here: each is asked for, in order, and logged as missing.
        const std::string missing = "SpriteFrameCache: cannot read sheet '";
        std::vector<std::string> asked;
        // Cuts out the sheet's name between the opening words and the closing quote, which is the
        // 1 taken off the length.
        for (const std::string& line : logs().lines())
            if (line.rfind(missing, 0) == 0) asked.push_back(line.substr(missing.size(), line.size() - missing.size() - 1));
        EXPECT_EQ(asked, c.sheets);
        // Dravo comes after two cases that made this animation, so its false also shows that
        // theirs is gone by then.
        ASSERT_EQ(engine::AnimationCache::shared().hasAnimation("wings"), c.wings);
        if (!c.wings) continue;
        engine::Animation* wings = engine::AnimationCache::shared().getAnimation("wings");
        EXPECT_FLOAT_EQ(wings->getDelayPerUnit(), 0.2f);
        ASSERT_EQ(wings->getFrames().size(), 2u);
        // Pointers are compared: the animation must hold the cached frames themselves, in this
        // order.
        EXPECT_EQ(wings->getFrames()[0].get(), frames.findSpriteFrame("wings1.png"));
        EXPECT_EQ(wings->getFrames()[1].get(), frames.findSpriteFrame("wings2.png"));
    }
}

TEST_F(KidsTitleMenuLayout, BuildingStartsANewPlayChainCountAndShowingANewGamesCount) {
    for (const KidsMenu& m : kidsMenus()) {
        SCOPED_TRACE(m.word);
        // Values other than 0 are stored first, so a 0 afterwards must have been written by the
        // menu.
        store().setInt("nbRightQuestionsInRow", 2);
        store().setInt("nbGoodInRow", 2);
        ASSERT_NE(showMenu(m), nullptr);
        EXPECT_EQ(store().getInt("nbRightQuestionsInRow"), 0);
        EXPECT_EQ(store().getInt("nbGoodInRow"), 0);
    }
}

}  // namespace
