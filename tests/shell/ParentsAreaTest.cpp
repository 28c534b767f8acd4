/*
 * Shows the parents' page in the hub harness and checks it from outside: the links its buttons
 * open, the sounds they play, the scene that runs afterwards, and where pictures and labels lie.
 * Most tests show the page, find a button by the name of its picture, tap it, and read what the
 * bridge, the audio record and the store have kept. Link addresses are global, so they are set
 * before each test and cleared after it. Layout is checked in the backdrop's own units, and window
 * positions only for the backdrop and the back button.
 */
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "shell/Language.h"
#include "shell/LinkAddresses.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/Parent.h"
#include "HubHarness.h"

namespace {

using engine::Vec2;

// "black.png" at the size its layout was drawn for: on the 1152 by 640 window it is scaled by
// 1152 / 1136 and its middle, cx, is 568 of its own units.
constexpr engine::Size kBackdropSize{1136, 768};
// The label checks follow from this size: x 100 is half the width, and the privacy lines lie 20
// above and below 60, half the height.
constexpr engine::Size kButtonSize{200, 120};
constexpr float kCx = 568;

// Gives a text even for a null node, another node type or a sprite without a texture, so a
// comparison fails with a readable name and does not crash.
std::string pictureOf(const engine::Node* node) {
    auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string("(none)");
}

// Looks at direct children only and keeps their order, so a caller's index 0 is the label that was
// added first.
std::vector<engine::Label*> labelsOf(const engine::Node* node) {
    std::vector<engine::Label*> labels;
    for (engine::Node* child : node->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
    return labels;
}

class ParentsArea : public testing_support::HubHarness {
protected:
    void SetUp() override {
        HubHarness::SetUp();
        store().setString("active_game", "General");  // as the hub leaves it
        LinkAddresses::set(LinkAddresses::kInstructions, "https://example.org/how-to-play");
        LinkAddresses::set(LinkAddresses::kProgramStorePage, "https://store.example.org/app?id=7&from=parents");
        LinkAddresses::set(LinkAddresses::kSupportEmail, "help@example.org");
        LinkAddresses::set(LinkAddresses::kSocialPage, "https://social.example/zor");
        LinkAddresses::set(LinkAddresses::kPhotoPage, "https://photos.example/zor");
        LinkAddresses::set(LinkAddresses::kVideoChannel, "https://video.example/zor");
        LinkAddresses::set(LinkAddresses::kPrivacyPolicy, "https://example.org/privacy");
    }
    void TearDown() override {
        // The addresses are cleared before the harness is taken down, the reverse of the set-up
        // order, so none of them reaches the next test.
        LinkAddresses::clear();
        HubHarness::TearDown();
    }

    // The page's pictures are sized afresh: the hub drops what nothing shows when it is shown.
    Parent* showPage() {
        engine::TextureCache& textures = engine::TextureCache::shared();
        textures.addVirtual("General_black.png", kBackdropSize);
        // A picture already held under its key is left alone. That lets a test register its own
        // size before showing the page, as the 10 wide privacy button does.
        for (const char* button : {"bt_instruction_new.png", "bt_review_new.png", "bt_privacy.png"})
            if (!textures.textureForKey(std::string("General_") + button))
                textures.addVirtual(std::string("General_") + button, kButtonSize);
        show(Parent::scene());
        auto found = findAll<Parent>();
        // Null unless exactly one page is found, so a page that is missing or shown twice stops
        // the test at its ASSERT.
        return found.size() == 1 ? found.front() : nullptr;
    }

    // Takes the picture's name without the "General_" prefix, which is added here. The first match
    // wins, and null means that no button shows the picture, so check it before tapping where the
    // button may be absent.
    MenuItemSpriteScale* buttonShowing(const std::string& picture) const {
        for (MenuItemSpriteScale* item : findAll<MenuItemSpriteScale>())
            if (pictureOf(item->getNormalImage()) == "General_" + picture) return item;
        return nullptr;
    }
};

TEST_F(ParentsArea, EachLinkButtonOpensItsAddressThroughTheBridgeAndThePageStays) {
    struct Row {
        const char* picture;
        std::string link;
    };
    const std::vector<Row> rows = {
        {"bt_instruction_new.png", "https://example.org/how-to-play"},
        {"bt_review_new.png", "https://store.example.org/app?id=7&from=parents"},
        {"bt_email_new.png", "mailto:help@example.org?subject=Zor%20Android%20"},
        {"bt_facebook_new.png", "https://social.example/zor"},
        {"bt_instagram_new.png", "https://photos.example/zor"},
        {"bt_youtube_new.png", "https://video.example/zor"},
        {"bt_privacy.png", "https://example.org/privacy"},
    };
    Parent* page = showPage();
    ASSERT_NE(page, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.picture);
        // Both records are emptied for every row, because the checks below compare whole lists: a
        // second call or an extra sound from this tap fails the row.
        bridge->clearCalls();
        audio().clearRecord();
        MenuItemSpriteScale* button = buttonShowing(row.picture);
        ASSERT_NE(button, nullptr);
        tapItem(button);
        EXPECT_EQ(bridge->calls(), std::vector<std::string>{"openURL " + row.link});
        EXPECT_EQ(audio().played(), std::vector<std::string>{"click.mp3"});
        // The page's parent is its scene. If it is still the running one, the tap has not replaced
        // the page.
        EXPECT_EQ(running(), page->getParent());
    }
}

TEST_F(ParentsArea, TheMailSubjectIsEncodedAndCarriesNoVersion) {
    // A version with a space in it is offered on purpose: the expected subject stays the same, and
    // the bridge must not even be asked for the version.
    bridge->versionName = "2.0 beta";
    EXPECT_EQ(Parent::emailLink(), "mailto:help@example.org?subject=Zor%20Android%20");
    EXPECT_EQ(bridge->count("getVersionName"), 0u);
}

TEST_F(ParentsArea, ALinkThePlatformCannotOpenLeavesThePageAsItIs) {
    // Must be set before the tap, since that is when the link is opened.
    bridge->offersOpenURL = false;
    Parent* page = showPage();
    MenuItemSpriteScale* video = buttonShowing("bt_youtube_new.png");
    ASSERT_NE(video, nullptr);
    tapItem(video);
    frames(1);
    EXPECT_EQ(running(), page->getParent());
}

TEST_F(ParentsArea, BackReturnsToTheHubWithItsMusicAndItsCard) {
    // A card other than the first, so that an index of 4 after the return shows that the stored
    // value was used.
    store().setInt("LAST_GAME", 4);
    MainMenu* hub = showHub();
    tapItem(hub->getParentsButton());
    ASSERT_EQ(findAll<Parent>().size(), 1u);
    // Drops the sounds of the hub and of the tap that led here, leaving only what the back button
    // causes.
    audio().clearRecord();

    tapItem(buttonShowing("bt_Back.png"));
    ASSERT_EQ(findAll<MainMenu>().size(), 1u);
    EXPECT_EQ(audio().played(), std::vector<std::string>{"back.mp3"});
    EXPECT_EQ(audio().played("playMusic"), std::vector<std::string>{"intro.mp3"}) << "the hub restarts its music";
    // The hub is looked up again because the page stood in between; the pointer taken before the
    // first tap is not used after it.
    EXPECT_EQ(findAll<MainMenu>().front()->getIndex(), 4);
    EXPECT_EQ(store().getInt("LAST_GAME"), 4);
    EXPECT_EQ(store().getString("active_game"), "General");
}

TEST_F(ParentsArea, TheLanguageButtonShowsTheCurrentFlagAndOpensThePicker) {
    struct Row {
        const char* code;
        int flag;
    };
    for (const Row& row : std::vector<Row>{{"en", 1}, {"fr", 3}, {"ko", 7}, {"ar", 12}}) {
        SCOPED_TRACE(row.code);
        useLanguage(row.code);
        // Set to false before the page is shown, so the last check of the row notices if the page
        // or its button turns it on.
        store().setBool("IS_FROM_MAIN", false);
        showPage();
        audio().clearRecord();
        // The picture name carries the flag's number: for "fr" the row's 3 gives "bt_flag3.png".
        MenuItemSpriteScale* flag = buttonShowing("bt_flag" + std::to_string(row.flag) + ".png");
        ASSERT_NE(flag, nullptr);
        tapItem(flag);
        EXPECT_EQ(findAll<Language>().size(), 1u);
        EXPECT_EQ(audio().played(), std::vector<std::string>{"click.mp3"});
        EXPECT_FALSE(store().getBool("IS_FROM_MAIN"));
    }
}

TEST_F(ParentsArea, LaysItsButtonsOnTheBackdropAndItsBackButtonInTheCorner) {
    struct Spot {
        const char* picture;
        Vec2 at;
    };
    // Listed in the order the menu holds its items, not from left to right. The upper row steps by
    // 296 around the middle; the lower one steps by 172, from 344 left of it to 344 right.
    const std::vector<Spot> spots = {
        {"bt_flag1.png", {kCx - 296, 535}},        {"bt_instruction_new.png", {kCx, 535}},
        {"bt_review_new.png", {kCx + 296, 535}},   {"bt_email_new.png", {kCx + 172, 300}},
        {"bt_facebook_new.png", {kCx - 172, 300}}, {"bt_instagram_new.png", {kCx - 344, 300}},
        {"bt_youtube_new.png", {kCx + 344, 300}},  {"bt_privacy.png", {kCx, 300}},
    };
    // Three window shapes, the second much wider than the first and the third 4 to 3. Spots on the
    // backdrop must stay the same in all of them, while the back button's distance from the corner
    // follows the scale.
    for (const engine::Size& window : {engine::Size(1152, 640), engine::Size(2400, 1080), engine::Size(2048, 1536)}) {
        SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
        setWindow(window.width, window.height);
        Parent* page = showPage();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(store().getBool("isInParent"));
        // Read after setWindow, because the back button is expected at 43 times this scale from
        // the left and top edges.
        const float s = Vesk_Utilities::getScaleNeededForInnerLayer();

        engine::Node* backdrop = page->getChildren().front();
        EXPECT_EQ(pictureOf(backdrop), "General_black.png");
        EXPECT_NEAR(inWindow(backdrop).x, window.width / 2, 0.01f);
        EXPECT_NEAR(inWindow(backdrop).y, window.height / 2, 0.01f);
        const std::vector<engine::Node*>& onBackdrop = backdrop->getChildren();
        // The order matters as well as the number: the menu is read as child 0 and the awards
        // picture as child 1.
        ASSERT_EQ(onBackdrop.size(), 2u);
        auto* menu = dynamic_cast<engine::Menu*>(onBackdrop[0]);
        ASSERT_NE(menu, nullptr);
        // Stops the test when the counts differ, as the loop uses the same index for the menu's
        // children and for the table.
        ASSERT_EQ(menu->getChildrenCount(), spots.size());
        for (size_t i = 0; i < spots.size(); ++i) {
            SCOPED_TRACE(spots[i].picture);
            EXPECT_EQ(pictureOf(static_cast<MenuItemSpriteScale*>(menu->getChildren()[i])->getNormalImage()),
                      std::string("General_") + spots[i].picture) << "in the page's order";
            EXPECT_EQ(menu->getChildren()[i]->getPosition(), spots[i].at);
        }
        EXPECT_EQ(pictureOf(onBackdrop[1]), "General_parent_awards.png");
        EXPECT_EQ(onBackdrop[1]->getPosition(), Vec2(kCx, 140));

        const Vec2 back = inWindow(buttonShowing("bt_Back.png"));
        EXPECT_NEAR(back.x, 43 * s, 0.01f);
        EXPECT_NEAR(back.y, window.height - 43 * s, 0.01f);
        EXPECT_FLOAT_EQ(buttonShowing("bt_Back.png")->getScale(), 0.7f);
    }
    // Covers all three windows: nothing clears the record inside the loop, so music started or
    // stopped by any of the pages would show here.
    EXPECT_TRUE(audio().played("playMusic").empty());
    EXPECT_TRUE(audio().played("stopMusic").empty());
}

TEST_F(ParentsArea, LabelsItsButtonsInTheLanguageWithPrivacyAlwaysInEnglish) {
    struct Row {
        const char* code;
        std::vector<std::string> instructions;
        std::string review;
        const char* font;
        // The privacy label has its own size because it does not follow the other labels: in
        // French they drop to 26 and it stays at 30.
        float size, privacySize;
    };
    const std::vector<Row> rows = {
        {"en", {"Game", "Instructions"}, "Review Us!", "GROBOLDpro.ttf", 30, 30},
        {"fr", {"Jeu", "Mode d'emploi"}, "Donne ton avis sur ce jeu, merci beaucoup", "RussoOne-Regular.ttf", 26, 30},
        {"ar", {"luba", "talimat"}, "qayyim", "BYekan+ Bold.ttf", 34, 38},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        useLanguage(row.code);
        showPage();
        std::vector<engine::Label*> instructions = labelsOf(buttonShowing("bt_instruction_new.png"));
        std::vector<engine::Label*> review = labelsOf(buttonShowing("bt_review_new.png"));
        std::vector<engine::Label*> privacy = labelsOf(buttonShowing("bt_privacy.png"));
        // The label counts are asserted before any indexing below.
        ASSERT_EQ(instructions.size(), 2u);
        ASSERT_EQ(review.size(), 1u);
        ASSERT_EQ(privacy.size(), 2u);
        EXPECT_EQ(instructions[0]->getString(), row.instructions[0]);
        EXPECT_EQ(instructions[1]->getString(), row.instructions[1]);
        EXPECT_EQ(review[0]->getString(), row.review);
        EXPECT_EQ(instructions[0]->getPosition(), Vec2(100, 73));
        EXPECT_EQ(instructions[1]->getPosition(), Vec2(100, 33));
        EXPECT_EQ(review[0]->getPosition(), Vec2(100, 33));
        for (engine::Label* label : {instructions[0], instructions[1], review[0]}) {
            EXPECT_EQ(label->getFontName(), row.font);
            EXPECT_FLOAT_EQ(label->getFontSize(), row.size);
        }
        EXPECT_EQ(privacy[0]->getString(), "Privacy");
        EXPECT_EQ(privacy[1]->getString(), "Policy");
        EXPECT_EQ(privacy[0]->getPosition(), Vec2(100, 60 + 20));
        EXPECT_EQ(privacy[1]->getPosition(), Vec2(100, 60 - 20));
        for (engine::Label* label : {instructions[0], instructions[1], review[0], privacy[0], privacy[1]})
            EXPECT_EQ(label->getColor(), engine::Color3B::white());
        for (engine::Label* label : privacy) {
            EXPECT_EQ(label->getFontName(), "RussoOne-Regular.ttf");
            EXPECT_FLOAT_EQ(label->getFontSize(), row.privacySize);
        }
    }
}

TEST_F(ParentsArea, AWideTranslationShrinksToItsButtonAndANarrowButtonCannotHangThePage) {
    useLanguage("fr");
    showPage();
    engine::Label* review = labelsOf(buttonShowing("bt_review_new.png")).at(0);
    const float width = review->getContentSize().width;
    // The label may take the button's width less a margin of 12, which is 200 - 12 = 188.
    const float bound = kButtonSize.width - 12;
    // Without this the French text might fit as it is, and the checks on shrinking would prove
    // nothing.
    ASSERT_GT(width, bound);
    EXPECT_LE(width * review->getScale(), bound);
    // The scale may not be smaller than needed: one more hundredth must be too wide. A 250 wide
    // text would end at 0.75, since 250 * 0.75 = 187.5 fits in 188 and 250 * 0.76 = 190 does not.
    EXPECT_GT(width * (review->getScale() + 0.01f), bound);
    EXPECT_FLOAT_EQ(labelsOf(buttonShowing("bt_instruction_new.png")).at(0)->getScale(), 1);

    // A button narrower than the margin leaves no width to fit in.
    engine::TextureCache::shared().addVirtual("General_bt_privacy.png", {10, 120});
    // Here the bound is 10 - 12 = -2, which no positive scale can meet. The page must still
    // appear, with its labels at full size.
    showPage();
    for (engine::Label* label : labelsOf(buttonShowing("bt_privacy.png"))) EXPECT_FLOAT_EQ(label->getScale(), 1);
}

TEST_F(ParentsArea, TheBackKeyDoesNothing) {
    Parent* page = showPage();
    pressBack();
    // Gives a scene change time to happen; checked at once, a late one could go unnoticed.
    frames(2);
    EXPECT_EQ(running(), page->getParent());
}

}  // namespace
