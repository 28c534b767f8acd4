/*
 * Tests the cat quiz's title menu by showing it in a harness and stepping time by hand. Most tests
 * set the stored keys first, show the menu, clear the audio or bridge record, act, and then
 * compare what was recorded. Delays are checked from both sides, with one wait that ends just
 * before the moment and a short one that passes it. The store keeps its values between two menus
 * of one test, which is how a later visit is told from the first.
 */
#include <string>
#include <vector>

#include "QuizHarness.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "sets/SetCatalog.h"
#include "sets/catquiz/Pemb_MainMenu.h"
#include "sets/catquiz/Pemb_Settings.h"
#include "shell/Language.h"
#include "shell/LinkAddresses.h"
#include "shell/SetRegistry.h"

namespace {

using engine::Vec2;

// Fixed sizes make the expected boxes computable: at scale 1 the cat is drawn at 0.8, so it
// measures 240 by 320.
const engine::Size kCatPicture(300, 400);
const engine::Size kLogoPicture(400, 200);

// The virtual pictures must be cached before a menu is built, as the layout depends on their
// sizes. The addresses are made up here so that the gate and review tests can compare whole links.
class CatQuizMenu : public testing_support::QuizHarness {
protected:
    void SetUp() override {
        QuizHarness::SetUp();
        engine::TextureCache::shared().addVirtual("Pemb_cat.png", kCatPicture);
        engine::TextureCache::shared().addVirtual("Pemb_logo.png", kLogoPicture);
        LinkAddresses::set(LinkAddresses::kSupportEmail, "help@example.org");
        LinkAddresses::set(LinkAddresses::kProgramStorePage, "https://store.example.org/all");
        LinkAddresses::set("store_page_Pemb", "https://store.example.org/quiz");
    }
    void TearDown() override {
        // The addresses are shared state and would otherwise reach the next test.
        LinkAddresses::clear();
        QuizHarness::TearDown();
    }
    // Replaces the scene and points menu at the new one; the result is null, and the test's
    // assertion fails, unless the menu is found.
    Pemb_MainMenu* showMenu() {
        show(Pemb_MainMenu::scene());
        return menu = only<Pemb_MainMenu>();
    }
    // Searches the menu's direct children only, by the texture they show. A picture not found is
    // reported here as a failure, and null is returned.
    engine::Sprite* spriteShowing(const std::string& picture) const {
        for (engine::Node* child : menu->getChildren())
            if (textureOf(child) == picture) return static_cast<engine::Sprite*>(child);
        ADD_FAILURE() << "no sprite shows " << picture;
        return nullptr;
    }
    // The sounds and music calls, as "op name".
    std::vector<std::string> ops() const {
        // Music preloads are left out, so the lists hold just the calls that start or stop sound.
        // A call that names no file keeps the space after its op, hence "stopMusic " in the
        // expected lists.
        std::vector<std::string> out;
        for (const engine::AudioCall& call : engine::AudioEngine::shared().record())
            if (call.op != "preloadMusic") out.push_back(call.op + " " + call.asked);
        return out;
    }

    Pemb_MainMenu* menu = nullptr;
};

// ---- The cat's animations ---------------------------------------------------------------------

TEST_F(CatQuizMenu, RegistersTheCatsAnimationsForTheQuestions) {
    struct Named {
        const char* name;
        std::vector<std::string> frames;
    };
    const std::vector<std::string> smile(8, "Cat2.png");
    std::vector<std::string> touch(7, "Cat2.png");
    touch.push_back("Cat3.png");
    // One Cat3 frame followed by fifteen Cat2 frames, sixteen in all.
    std::vector<std::string> cheer = {"Cat3.png"};
    cheer.insert(cheer.end(), 15, "Cat2.png");
    const std::vector<Named> expected = {
        {"cat_animation_g", {"Cat3.png", "Cat2.png", "Cat1.png"}},
        {"music_anim", {"sm_1.png", "sm_2.png", "sm_3.png", "sm_4.png"}},
        {"cat_smile", smile},
        {"cat_smile_touch", touch},
        {"cat_animation_h", cheer},
        {"cat_animation_b", {"Cat3.png", "Cat4.png", "Cat5.png", "Cat6.png", "Cat7.png", "Cat4.png"}},
    };
    for (int n = 1; n <= 4; ++n) addFrame("sm_" + std::to_string(n) + ".png");
    // Emptied so that the animations found below can only have been registered by the menu shown
    // next.
    engine::AnimationCache::shared().purge();
    ASSERT_NE(showMenu(), nullptr);
    for (const Named& named : expected) {
        SCOPED_TRACE(named.name);
        ASSERT_TRUE(engine::AnimationCache::shared().hasAnimation(named.name));
        engine::Animation* animation = engine::AnimationCache::shared().getAnimation(named.name);
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
        ASSERT_EQ(animation->getFrames().size(), named.frames.size());
        // Compares pointers: each frame must be the very object that is registered under the name,
        // not an equal copy.
        for (size_t i = 0; i < named.frames.size(); ++i)
            EXPECT_EQ(animation->getFrames()[i].get(), frameNamed(named.frames[i])) << i;
    }
}

// ---- Jingle and music -------------------------------------------------------------------------

TEST_F(CatQuizMenu, TheFirstMenuPlaysTheJingleAndTheMusicFourPointFourSecondsLater) {
    // Makes the next menu count as the first since the launch, so it plays the jingle.
    store().setBool("didPlaySecondSong", false);
    audio().clearRecord();
    ASSERT_NE(showMenu(), nullptr);
    EXPECT_EQ(ops(), (std::vector<std::string>{"stopMusic ", "playEffect Zorpemb Lumeth Sung.mp3"}));
    EXPECT_TRUE(store().getBool("didPlaySecondSong"));
    audio().clearRecord();
    // The two waits bracket the 4.4 s delay: nothing at 4.3 s, the song by 4.45 s.
    seconds(4.3);
    EXPECT_TRUE(ops().empty());
    seconds(0.15);
    EXPECT_EQ(ops(), (std::vector<std::string>{"stopMusic ", "playMusic music.mp3"}));

    // A later visit keeps what plays.
    audio().clearRecord();
    // The first menu has set the key, so this one neither stops the music nor plays the jingle.
    // Five seconds outlast the 4.4 s delay and would show a song started late.
    showMenu();
    seconds(5);
    EXPECT_TRUE(ops().empty());
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 1);
}

// Play is tapped 2 s in, before the 4.4 s delay is over. The click must come first and the song
// right after it, with no stop between them.
TEST_F(CatQuizMenu, PlayDuringTheJingleStartsTheMusicAtOnceAndOpensTheQuiz) {
    store().setBool("didPlaySecondSong", false);
    ASSERT_NE(showMenu(), nullptr);
    seconds(2);
    audio().clearRecord();
    tapItem(menu->getPlayButton());
    EXPECT_EQ(ops(), (std::vector<std::string>{"playEffect click.mp3", "playMusic music.mp3"}));
    ASSERT_NE(quiz(), nullptr);
    // Brings the time to 5 s, past the moment the menu's own delayed start was due; a second
    // "playMusic" here would mean it had survived the change of scene.
    seconds(3);
    EXPECT_EQ(audio().played("playMusic"), std::vector<std::string>{"music.mp3"}) << "the menu's song is dropped";
}

TEST_F(CatQuizMenu, LeavingBeforeTheSongStartsNoMusic) {
    store().setBool("didPlaySecondSong", false);
    ASSERT_NE(showMenu(), nullptr);
    seconds(2);
    audio().clearRecord();
    // An empty scene takes the menu's place after 2 s. By 5 s neither the leaving itself nor the
    // delayed start may have played the song.
    show(engine::Scene::create());
    seconds(3);
    EXPECT_TRUE(audio().played("playMusic").empty());
}

// ---- Layout -----------------------------------------------------------------------------------

TEST_F(CatQuizMenu, LaysItselfOutAroundThePlayButton) {
    // The scale is the smaller of width / 1152 and height / 640, and inner is half of what is left
    // over on the other axis. For 2400 by 1080 the scale is 1080 / 640 = 1.6875, and (2400 − 1152
    // × 1.6875) / 2 = 228.
    struct Window {
        float width, height, scale;
        Vec2 inner;
    };
    for (const Window& w : {Window{1152, 640, 1, {0, 0}}, Window{2048, 1536, 1.777778f, {0, 199.1111f}},
                            Window{2400, 1080, 1.6875f, {228, 0}}}) {
        SCOPED_TRACE(w.width);
        setWindow(w.width, w.height);
        store().setBool("didPlaySecondSong", true);
        ASSERT_NE(showMenu(), nullptr);
        seconds(0.8);  // the slides are over
        const float s = w.scale;
        // Only the 50 is scaled, not the 10: in the 2400 by 1080 window the button stands at
        // (1115.625, 550).
        const Vec2 play(w.width / 2 - 50 * s, w.height / 2 + 10);
        // The tolerance absorbs the rounding of figures such as 1.777778 and 199.1111.
        auto near = [](const Vec2& a, const Vec2& b) { return a.distance(b) < 0.05f; };

        EXPECT_TRUE(near(menu->getPlayButton()->getPosition(), play));
        EXPECT_TRUE(near(menu->getSettingsButton()->getPosition(), play + Vec2(-180 * s, 180 * s)));
        engine::Sprite* connector = spriteShowing("Pemb_connector.png");
        ASSERT_NE(connector, nullptr);
        EXPECT_FLOAT_EQ(connector->getRotation(), -15);
        EXPECT_TRUE(near(connector->getPosition(), play + Vec2(-120 * s, 120 * s)));
        // Offsets from the play button before scaling. The first four stand in one row, 88 apart;
        // the last stands below the play button's height.
        const struct {
            const char* picture;
            Vec2 offset;
        } row[] = {{"Pemb_mini_l_bt_flag1.png", {307, 223}},
                   {"Pemb_bt_mail.png", {395, 223}},
                   {"Pemb_bt_web.png", {483, 223}},
                   {"Pemb_bt_review.png", {571, 223}},
                   {"Pemb_iconNew.png", {439, -153}}};
        for (const auto& button : row) {
            SCOPED_TRACE(button.picture);
            MenuItemSpriteScale* item = buttonShowing(button.picture);
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(near(item->getPosition(), play + button.offset * s));
            EXPECT_FLOAT_EQ(item->getScale(), s);
        }
        engine::LayerColor* column = only<engine::LayerColor>();
        ASSERT_NE(column, nullptr);
        EXPECT_TRUE(near(column->getPosition(), Vec2(w.width / 2 + 10 + 190 * s, -2000)));

        // The switch 48 in from the visible left edge and 43 below the top; Home out of sight.
        EXPECT_TRUE(near(menu->getMusicSwitch()->getPosition(), Vec2(48 - w.inner.x / s, 597 + w.inner.y / s)));
        EXPECT_TRUE(near(buttonShowing("Pemb_bt_Home.png")->getPosition(), Vec2(-1000, -1000)));

        engine::Sprite* cat = spriteShowing("Pemb_cat.png");
        ASSERT_NE(cat, nullptr);
        EXPECT_FLOAT_EQ(cat->getScale(), 0.8f * s);
        // The logo is placed from the cat's drawn box, overlapping it by 5 points. At scale 1 the
        // box ends at 240, so the logo starts at 235.
        const engine::Rect catBox = cat->getBoundingBox();
        EXPECT_TRUE(near(catBox.origin, Vec2(0, 20)));
        const engine::Rect logoBox = spriteShowing("Pemb_logo.png")->getBoundingBox();
        EXPECT_TRUE(near(logoBox.origin, Vec2(catBox.maxX() - 5, 35 - w.inner.y * s)));
        engine::Sprite* background = spriteShowing("Pemb_bg_Intro.png");
        EXPECT_TRUE(background->isFlipX());
        EXPECT_TRUE(near(background->getPosition(), Vec2(w.width / 2, w.height / 2 + 240)));
    }
}

TEST_F(CatQuizMenu, TheCatAndTheLogoSlideIn) {
    // The scene is built but not shown yet, so the starting places can be read before any slide
    // has moved them. The reference keeps it alive until show is called.
    engine::RefPtr<engine::Scene> scene(Pemb_MainMenu::scene());
    menu = dynamic_cast<Pemb_MainMenu*>(scene->getChildren().front());
    ASSERT_NE(menu, nullptr);
    engine::Sprite* cat = spriteShowing("Pemb_cat.png");
    engine::Sprite* logo = spriteShowing("Pemb_logo.png");
    // The cat starts 25 points beyond the left edge, the logo its height and 25 below its rest.
    EXPECT_FLOAT_EQ(cat->getBoundingBox().maxX(), -25);
    // The logo rests at 35 and is 200 high, so it starts at −190.
    EXPECT_FLOAT_EQ(logo->getBoundingBox().minY(), 35 - 200 - 25);
    show(scene.get());
    seconds(0.3);
    // The cat is 240 wide and starts with its right edge at −25, so its left edge moves from −265
    // to 0. At 0.3 s it must be strictly between the two, and at 0.65 s at rest.
    EXPECT_GT(cat->getBoundingBox().minX(), -240 - 25);
    EXPECT_LT(cat->getBoundingBox().minX(), 0);
    seconds(0.35);
    EXPECT_NEAR(cat->getBoundingBox().minX(), 0, 0.01);
    EXPECT_NEAR(logo->getBoundingBox().minY(), 35, 0.01);
}

TEST_F(CatQuizMenu, ThePlayLabelFollowsTheLanguage) {
    struct Case {
        const char* language;
        const char* text;  // null: no label
        float size;
    };
    // English expects no label at all; the other two differ in font size as well as in text.
    for (const Case& c : {Case{"en", nullptr, 0}, Case{"fr", "jeux", 24}, Case{"ar", "alab", 32}}) {
        SCOPED_TRACE(c.language);
        useQuizLanguage(c.language);
        ASSERT_NE(showMenu(), nullptr);
        expectPlayLabel(menu->getPlayButton(), c.text, c.size);
    }
}

// ---- Buttons ----------------------------------------------------------------------------------

TEST_F(CatQuizMenu, SettingsAndLanguageOpenTheirScreens) {
    ASSERT_NE(showMenu(), nullptr);
    tapItem(menu->getSettingsButton());
    EXPECT_NE(only<Pemb_Settings>(), nullptr);

    // The settings screen has replaced the first menu, so a new one is needed before the flag can
    // be tapped.
    showMenu();
    // Removed so that its absence afterwards proves the flag button doesn't write it; this menu
    // writes code 3 under "which_parent_chosen" instead.
    store().remove("IS_FROM_MAIN");
    audio().clearRecord();
    tapItem(buttonShowing("Pemb_mini_l_bt_flag1.png"));
    EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
    EXPECT_EQ(store().getInt("which_parent_chosen"), 3);
    EXPECT_FALSE(store().has("IS_FROM_MAIN"));
    EXPECT_EQ(store().getString("active_game"), "General");
    EXPECT_NE(only<Language>(), nullptr);
}

// Each button stores its own code and asks for the gate. The link must stay unopened for the 0.5 s
// before the gate is passed and be opened exactly once within 0.25 s after it.
TEST_F(CatQuizMenu, TheGatedButtonsOpenTheQuizsPagesOnceTheGateIsPassed) {
    struct Gated {
        const char* picture;
        int code;
        const char* opened;
    };
    for (const Gated& g : {Gated{"Pemb_bt_mail.png", 4, "mailto:help@example.org?subject=ZorPemb%20Android%201.0"},
                           Gated{"Pemb_bt_review.png", 6, "https://store.example.org/quiz"},
                           Gated{"Pemb_iconNew.png", 7, "https://store.example.org/all"}}) {
        SCOPED_TRACE(g.picture);
        ASSERT_NE(showMenu(), nullptr);
        // Lets the slides finish before the button is tapped; the layout test counts them as over
        // after 0.8 s.
        seconds(1.0);
        bridge->clearCalls();
        tapItem(buttonShowing(g.picture));
        EXPECT_EQ(store().getInt("which_parent_chosen"), g.code);
        EXPECT_EQ(bridge->count("popParentGuard"), 1u);
        seconds(0.5);
        EXPECT_EQ(bridge->count(std::string("openURL ") + g.opened), 0u);
        bridge->passGate();
        seconds(0.25);
        EXPECT_EQ(bridge->count(std::string("openURL ") + g.opened), 1u);
    }
}

TEST_F(CatQuizMenu, AYesToTheReviewOpensTheQuizsStorePageLater) {
    // This key makes the menu put up the review popup as it is shown.
    store().setBool("send_to_review", true);
    ASSERT_NE(showMenu(), nullptr);
    ASSERT_NE(menu->getReviewPopup(), nullptr);
    bridge->clearCalls();
    menu->reviewYes(nullptr);
    EXPECT_TRUE(store().getBool("review_is_done"));
    // The answer is stored at once but the page opens later: not yet after 1.4 s, and once by 1.55
    // s.
    seconds(1.4);
    EXPECT_EQ(bridge->count("openURL https://store.example.org/quiz"), 0u);
    seconds(0.15);
    EXPECT_EQ(bridge->count("openURL https://store.example.org/quiz"), 1u);
}

TEST_F(CatQuizMenu, TheSetsCatalogOffersItUnderItsWord) {
    // Fills the registry that titleMenu looks "Pemb" up in, so it has to come first.
    SetCatalog::registerAll();
    engine::Scene* scene = SetRegistry::titleMenu("Pemb");
    ASSERT_NE(scene, nullptr);
    show(scene);
    EXPECT_NE(only<Pemb_MainMenu>(), nullptr);
}

}  // namespace
