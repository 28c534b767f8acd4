/*
 * Exercises the hub screen, MainMenu, through a harness that sets the window size, supplies a
 * store, a log and an audio record, and simulates taps and the back key. One group of tests checks
 * how the screen is built: which card starts in the middle, positions on different window shapes,
 * labels per language, music and texture clean-up. The other taps cards and buttons and checks
 * which screen opens and what is left in the store. The stored words "LAST_GAME" and "active_game"
 * tie the two together: the first picks the starting card, the second prefixes the picture names,
 * so tests set the store before showing the hub.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "sets/SetCatalog.h"
#include "sets/letters/Vesk_MainMenu.h"
#include "shell/Language.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/Parent.h"
#include "shell/ShellCatalog.h"
#include "HubHarness.h"

namespace {

using engine::Vec2;

// Gives "(none)" for a null node, a node that is not a sprite and a sprite without a texture
// alike, because dynamic_cast on a null pointer yields null. A failed comparison then prints a
// readable name instead of crashing.
std::string pictureOf(const engine::Node* node) {
    auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string("(none)");
}

// Reads only the item's normal image. The item itself is dereferenced, so it must not be null.
std::string pictureOf(const MenuItemSpriteScale* item) { return pictureOf(item->getNormalImage()); }

// Looks at direct children only and keeps their order; a label nested deeper is not found. Callers
// check the size or use at(0), since the result may be empty.
std::vector<engine::Label*> labelsOf(const engine::Node* node) {
    std::vector<engine::Label*> labels;
    for (engine::Node* child : node->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
    return labels;
}

// Fixture for what the hub shows and stores when it is built, without tapping any card.
class HubScreen : public testing_support::HubHarness {};

TEST_F(HubScreen, OpensWithTheCardLastTappedInTheMiddle) {
    struct Row {
        // Empty means the key is not in the store at all, which must differ from a stored 0 only
        // in what is logged.
        std::optional<int> stored;
        int shown;
    };
    // Valid cards run from 0 to kCards - 1. The value 8 is one past the end and -1 one before the
    // start; both must fall back to card 0, as a missing key does. The loop below adds each valid
    // index, which must be shown as stored.
    std::vector<Row> rows = {{std::nullopt, 0}, {8, 0}, {-1, 0}};
    for (int k = 0; k < MainMenu::kCards; ++k) rows.push_back({k, k});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored ? std::to_string(*row.stored) : "absent");
        // Each row starts from an empty store, otherwise the value written when the previous hub
        // was left would stand in for the absent key.
        store().clearAll();
        if (row.stored) store().setInt("LAST_GAME", *row.stored);
        MainMenu* hub = showHub();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->getIndex(), row.shown);
        // The strip moves left by 725 for each card. Card 3 sits at 576 + 3 * 725 = 2751 on the
        // strip, and the strip at -2175 brings it back to 576, the middle of a 1152-wide window.
        EXPECT_FLOAT_EQ(hub->getStrip()->getPositionX(), -725.0f * row.shown);
        const Vec2 middle = inWindow(hub->getCard(row.shown));
        EXPECT_FLOAT_EQ(middle.x, 576);
        EXPECT_FLOAT_EQ(middle.y, 380) << "60 design units above the middle";
        // The log line is expected only for a stored value that was refused. An absent key falls
        // back to card 0 silently. Logs are cleared at the end of each row so that an earlier
        // refusal cannot satisfy a later check.
        EXPECT_EQ(logs().contains("not a card"), row.stored && *row.stored != row.shown);

        // Leaving by any way but a card keeps the card it started with.
        show(engine::Scene::create());
        // A refused value is replaced too: after a start with 8 stored, the store holds 0.
        EXPECT_EQ(store().getInt("LAST_GAME"), row.shown);
        logs().clear();
    }
}

TEST_F(HubScreen, ResetsTheRewardCountersAndTheJingleFlagWhenBuilt) {
    // The counters start above zero and the flag starts true, so the checks below can tell a real
    // reset from a key that was never set.
    store().setInt("nb_wins_sulo_1", 2);
    store().setInt("nb_wins_sulo_2", 5);
    store().setInt("nb_wins_tl", 1);
    store().setBool("didPlaySecondSong", true);
    store().setString("active_game", "Vesk");
    // The scene is built but never shown, which pins the resets to construction. The RefPtr keeps
    // it alive while its cards are read below.
    engine::RefPtr<engine::Scene> hub(MainMenu::scene());
    EXPECT_EQ(store().getInt("nb_wins_sulo_1"), 0);
    EXPECT_EQ(store().getInt("nb_wins_sulo_2"), 0);
    EXPECT_EQ(store().getInt("nb_wins_tl"), 0);
    EXPECT_FALSE(store().getBool("didPlaySecondSong"));
    EXPECT_EQ(store().getString("active_game"), "General");
    EXPECT_TRUE(logs().contains("MAIN MENU START"));
    engine::Node* layer = hub->getChildren().front();
    auto* built = dynamic_cast<MainMenu*>(layer);
    ASSERT_NE(built, nullptr);
    // The store said "Vesk" before the build. A "General_" prefix on the first card therefore
    // proves that the hub writes its own word before it loads any picture.
    EXPECT_EQ(pictureOf(built->getCard(0)), "General_pemb_menu.png") << "pictures read under the hub's word";
}

// Buttons, band and cards follow one scale, the smaller of width / 1152 and height / 640. For
// 2400x1080 the ratios are 2.083 and 1.6875, so 1.6875 applies and the spare width is left at the
// sides.
TEST_F(HubScreen, KeepsItsCardsAndButtonsInPlaceOnEveryWindowShape) {
    struct Row {
        float width, height, scale;
        float backgroundHeight, backgroundScale;
    };
    // The background is scaled by width with a 1.1 margin as long as that covers the height. At
    // 2048x1536, 800 * 1.956 is about 1564, enough for 1536. At 1152x1536, 800 * 1.1 = 880 falls
    // short, so the height ratio 2.4 * 1.1 = 2.64 is expected instead.
    for (const Row& row : std::vector<Row>{{1152, 640, 1, 800, 1.1f},
                                           {2400, 1080, 1.6875f, 800, 2400 / 1152.0f * 1.1f},
                                           {2048, 1536, 2048 / 1152.0f, 800, 2048 / 1152.0f * 1.1f},
                                           {1152, 1536, 1, 800, 1536 / 640.0f * 1.1f}}) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
        setWindow(row.width, row.height);
        // The picture's size must be known before the hub is built, because the expected
        // background scale depends on its height.
        engine::TextureCache::shared().addVirtual("General_background.png", {1200, row.backgroundHeight});
        MainMenu* hub = showHub();
        ASSERT_NE(hub, nullptr);
        const float s = row.scale;
        const Vec2 card = inWindow(hub->getCard(0));
        EXPECT_NEAR(card.x, row.width / 2, 0.01f);
        // Cards hang from the middle of the window, while the buttons and the band checked below
        // are measured from its bottom edge. On a tall window the gap between them grows.
        EXPECT_NEAR(card.y, row.height / 2 + 60 * s, 0.01f);
        const Vec2 flag = inWindow(hub->getLanguageButton());
        const Vec2 parents = inWindow(hub->getParentsButton());
        EXPECT_NEAR(flag.x, row.width / 2 - 130 * s, 0.01f);
        EXPECT_NEAR(parents.x, row.width / 2 + 130 * s, 0.01f);
        EXPECT_NEAR(flag.y, 64 * s, 0.01f);
        EXPECT_NEAR(parents.y, 64 * s, 0.01f);
        // The band is found by its place as the second child of the inner layer. The picture check
        // that follows catches a change in the order of children.
        engine::Node* band = hub->getInnerLayer()->getChildren().at(1);
        EXPECT_EQ(pictureOf(band), "General_overlay-intro.png");
        EXPECT_NEAR(inWindow(band).x, row.width / 2, 0.01f);
        EXPECT_NEAR(inWindow(band).y, 35 * s, 0.01f);
        EXPECT_FLOAT_EQ(band->getScaleX(), 2);
        const Vec2 background = inWindow(hub->getBackground());
        EXPECT_NEAR(background.x, row.width / 2, 0.01f);
        EXPECT_NEAR(background.y, row.height / 2, 0.01f);
        EXPECT_NEAR(hub->getBackground()->getScale(), row.backgroundScale, 1e-4f);
    }
}

// The copies let the strip continue past either end. The shift is 8 * 725 = 5800: the left copy of
// card 7 lands at 576 + 5075 - 5800 = -149, one step before card 0, and the right copy of card 0
// at 6376, one step after card 7.
TEST_F(HubScreen, TheStripHoldsTheEightCardsBetweenTwoCopiesOfThem) {
    MainMenu* hub = showHub();
    const std::vector<engine::Node*>& onStrip = hub->getStrip()->getChildren();
    ASSERT_EQ(onStrip.size(), 24u);
    for (int k = 0; k < MainMenu::kCards; ++k) {
        SCOPED_TRACE(k);
        const std::string picture = std::string("General_") + MainMenu::cards()[static_cast<size_t>(k)].picture + ".png";
        const std::string icon = std::string("General_") + MainMenu::cards()[static_cast<size_t>(k)].icon;
        struct Placed {
            engine::Sprite* card;
            // Index on the strip where this group of eight starts. The originals come first, then
            // the left copies, then the right ones, so child order does not follow position from
            // left to right.
            size_t order;
            float offset;
        };
        for (const Placed& placed : {Placed{hub->getCard(k), 0, 0}, Placed{hub->getLeftCopy(k), 8, -5800},
                                     Placed{hub->getRightCopy(k), 16, 5800}}) {
            EXPECT_EQ(onStrip[placed.order + static_cast<size_t>(k)], placed.card);
            EXPECT_EQ(pictureOf(placed.card), picture);
            EXPECT_FLOAT_EQ(placed.card->getPositionX(), 576 + 725.0f * k + placed.offset);
            // With the badge as the only child, front() below is sure to return it.
            ASSERT_EQ(placed.card->getChildrenCount(), 1u) << "no label in English";
            engine::Node* badge = placed.card->getChildren().front();
            EXPECT_EQ(pictureOf(badge), icon);
            EXPECT_FLOAT_EQ(badge->getScale(), 0.85f);
            // The badge sits 65 units in from the right edge of a 600-wide card and 65 up from its
            // bottom.
            EXPECT_EQ(badge->getPosition(), Vec2(600 - 65, 65));
        }
    }
}

// Checks text, size, font, colour and outline per language. English pictures carry no label at
// all, while other languages use the "_local" pictures with a text on top.
TEST_F(HubScreen, LabelsTheCardsAndTheParentsButtonInEveryLanguageButEnglish) {
    struct Row {
        const char* code;
        float cardSize;
        bool outlined;
        float parentsSize;
        int flag;
    };
    const engine::Color3B pink(210, 51, 115);
    // The two zeros in the English row are never compared, since that row leaves the loop before
    // any label is measured.
    for (const Row& row : std::vector<Row>{{"fr", 34, true, 28, 3}, {"jp", 34, false, 28, 2}, {"ar", 42, false, 36, 12},
                                           {"en", 0, true, 0, 1}}) {
        SCOPED_TRACE(row.code);
        useLanguage(row.code);
        const bool english = std::string(row.code) == "en";
        MainMenu* hub = showHub();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(MainMenu::canStroke(), row.outlined);
        EXPECT_EQ(pictureOf(hub->getLanguageButton()), "General_l_bt_flag" + std::to_string(row.flag) + ".png");
        EXPECT_EQ(pictureOf(hub->getParentsButton()), english ? "General_bt_parents.png" : "General_bt_parents_local.png");
        if (english) {
            // Searches everything shown, so a label on a copied card or on the parents button
            // would fail this as well.
            EXPECT_TRUE(findAll<engine::Label>().empty());
            continue;
        }
        for (int k = 0; k < MainMenu::kCards; ++k) {
            SCOPED_TRACE(k);
            const MainMenu::Card& card = MainMenu::cards()[static_cast<size_t>(k)];
            EXPECT_EQ(pictureOf(hub->getCard(k)), std::string("General_") + card.picture + "_local.png");
            // The copies must look the same as their original, or the card would seem to change
            // when the strip wraps round.
            for (engine::Sprite* shown : {hub->getCard(k), hub->getLeftCopy(k), hub->getRightCopy(k)}) {
                std::vector<engine::Label*> labels = labelsOf(shown);
                ASSERT_EQ(labels.size(), 1u);
                engine::Label* label = labels.front();
                EXPECT_EQ(label->getString(), Vesk_Utilities::localizedString(card.labelKey));
                EXPECT_FALSE(label->getString().empty());
                EXPECT_FLOAT_EQ(label->getFontSize(), row.cardSize);
                EXPECT_EQ(label->getFontName(), Vesk_Utilities::localFontMenu());
                EXPECT_EQ(label->getColor(), engine::Color3B::white());
                EXPECT_EQ(label->hasStroke(), row.outlined);
                if (row.outlined) {
                    EXPECT_EQ(label->style().outlineColor, engine::Color3B(153, 0, 204));
                    EXPECT_FLOAT_EQ(label->style().outlineWidth, 2);
                }
                // Half of the card's 600 width, and 42 units below the top of its 400 height.
                EXPECT_EQ(label->getPosition(), Vec2(300, 400 - 42));
            }
        }
        std::vector<engine::Label*> parents = labelsOf(hub->getParentsButton());
        ASSERT_EQ(parents.size(), 1u);
        EXPECT_EQ(parents.front()->getString(), Vesk_Utilities::localizedString("for_parents"));
        EXPECT_FLOAT_EQ(parents.front()->getFontSize(), row.parentsSize);
        EXPECT_EQ(parents.front()->hasStroke(), row.outlined);
        // Pink appears in either case: as the outline around white text where outlines are drawn,
        // and as the text colour itself where they are not.
        EXPECT_EQ(parents.front()->getColor(), row.outlined ? engine::Color3B::white() : pink);
        if (row.outlined) {
            EXPECT_EQ(parents.front()->style().outlineColor, pink);
        }
        EXPECT_EQ(parents.front()->getPosition(), Vec2(32 - 47, 32));
    }
}

TEST_F(HubScreen, ALongTitleShrinksUntilItFitsAndItsCopiesMatchIt) {
    useLanguage("fr");
    MainMenu* hub = showHub();
    engine::Label* label = labelsOf(hub->getCard(1)).at(0);
    const float width = label->getContentSize().width;
    // A title may take up 83 percent of the 600-wide card, which is 498 units.
    const float bound = 0.83f * 600;
    // Guards the test itself: if the French title already fitted, the shrinking checked below
    // would never be exercised.
    ASSERT_GT(width, bound);
    EXPECT_LE(width * label->getScale(), bound);
    EXPECT_GT(width * (label->getScale() + 0.01f), bound) << "it stops at the first scale that fits";
    EXPECT_FLOAT_EQ(labelsOf(hub->getLeftCopy(1)).at(0)->getScale(), label->getScale());
    EXPECT_FLOAT_EQ(labelsOf(hub->getRightCopy(1)).at(0)->getScale(), label->getScale());
    EXPECT_FLOAT_EQ(labelsOf(hub->getCard(0)).at(0)->getScale(), 1) << "a short title keeps its size";
}

// Shrinking until a text fits could go on for ever when nothing can fit. With a button width of 0
// the text keeps its full size, and with a width of 4 it shrinks but stays above 0.01. An empty
// title keeps scale 1.
TEST_F(HubScreen, AnEmptyTitleOrAButtonWithNoRoomCannotHangTheHub) {
    struct Row {
        float buttonWidth;
        bool shrinks;
    };
    // "ko" has no card titles in the table but a parents text.
    useLanguage("ko");
    for (const Row& row : std::vector<Row>{{0, false}, {4, true}}) {
        SCOPED_TRACE(row.buttonWidth);
        // Replaces the button's picture before the hub is built, since the room for the text comes
        // from the picture's width.
        engine::TextureCache::shared().addVirtual("General_bt_parents_local.png", {row.buttonWidth, 64});
        MainMenu* hub = showHub();
        ASSERT_NE(hub, nullptr);
        engine::Label* title = labelsOf(hub->getCard(2)).at(0);
        EXPECT_TRUE(title->getString().empty());
        EXPECT_FLOAT_EQ(title->getScale(), 1);
        engine::Label* parents = labelsOf(hub->getParentsButton()).at(0);
        EXPECT_GT(parents->getScale(), 0.01f);
        EXPECT_EQ(parents->getScale() < 1, row.shrinks);
    }
}

// Volume 0 and a tune already playing stand for whatever an earlier screen left behind. The hub
// must stop that tune first, start its own looped one last and bring the volume back to 1.
TEST_F(HubScreen, PlaysItsMusicAndDropsUnusedPicturesEachTimeItIsShown) {
    engine::TextureCache::shared().addVirtual("General_left_behind.png", {10, 10});
    audio().setBackgroundMusicVolume(0);
    audio().playBackgroundMusic("music.mp3", true);
    // Drops the calls made by the set-up above, so that front() and back() belong to the hub.
    audio().clearRecord();
    showHub();
    EXPECT_EQ(engine::TextureCache::shared().textureForKey("General_left_behind.png"), nullptr);
    EXPECT_NE(engine::TextureCache::shared().textureForKey("General_pemb_menu.png"), nullptr);
    // At least two calls are needed for the first and the last to be different entries.
    ASSERT_GE(audio().record().size(), 2u);
    EXPECT_EQ(audio().record().front().op, "stopMusic");
    const engine::AudioCall& music = audio().record().back();
    EXPECT_EQ(music.op, "playMusic");
    // Only the tail of the resolved name is compared, so a folder in front of it does not matter.
    EXPECT_EQ(music.resolved.substr(music.resolved.size() - std::string("General_intro.mp3").size()),
              "General_intro.mp3");
    EXPECT_TRUE(music.loop);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 1);
}

TEST_F(HubScreen, TheBackKeyDoesNothing) {
    MainMenu* hub = showHub();
    pressBack();
    // Gives a scene change time to take effect, if the key had asked for one.
    frames(2);
    EXPECT_EQ(running(), hub->getParent());
}

// Fixture for what happens when a card or a button is tapped; opened lists the title menus that
// were built.
class HubCards : public testing_support::HubHarness {};

TEST_F(HubCards, EachCardStoresItsSetWordAndOpensItsTitleMenu) {
    // The last two cards share the word "Sulo", so the word alone cannot tell them apart. The menu
    // name is compared as well.
    const std::vector<const char*> words = {"Pemb", "Dravo", "Nilka", "Vesk", "Orvi", "Talo", "Sulo", "Sulo"};
    for (int k = 0; k < MainMenu::kCards; ++k) {
        SCOPED_TRACE(k);
        const std::string menu = testing_support::titleMenus()[static_cast<size_t>(k)];
        opened.clear();
        // Storing k brings card k to the middle, so the same tap point opens a different card on
        // each pass.
        store().setInt("LAST_GAME", k);
        showHub();
        // Showing the hub makes audio calls of its own. Clearing them here means the single
        // stopMusic counted below comes from the tap.
        audio().clearRecord();
        tap({576, 380});
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].menu, menu);
        EXPECT_EQ(opened[0].assetWord, words[static_cast<size_t>(k)]) << "the word is stored before the menu is built";
        // The tap only requests the new scene; it becomes the running one on the next frame.
        frames(1);
        EXPECT_EQ(running()->getName(), menu);
        EXPECT_EQ(store().getString("active_game"), words[static_cast<size_t>(k)]);
        EXPECT_EQ(store().getInt("LAST_GAME"), k);
        EXPECT_EQ(audio().played(), std::vector<std::string>{"click.mp3"});
        EXPECT_EQ(audio().played("stopMusic").size(), 1u);
    }
}

// With an empty registry the tap must change nothing that lasts: same scene, same stored word,
// music still playing. Otherwise the hub would go on with another set's prefix.
TEST_F(HubCards, ACardWhoseSetIsNotThereYetLogsAndLeavesTheHubAsItWas) {
    SetRegistry::clear();
    MainMenu* hub = showHub();
    audio().clearRecord();
    tap({576, 380});
    frames(1);
    EXPECT_TRUE(logs().contains("no title menu for \"Pemb\""));
    EXPECT_EQ(running(), hub->getParent());
    EXPECT_EQ(store().getString("active_game"), "General");
    EXPECT_TRUE(audio().played("stopMusic").empty()) << "the hub's music goes on";
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

TEST_F(HubCards, TheFlagOpensTheLanguagePickerAndTheMusicGoesOn) {
    // A card other than the default, so that the check on LAST_GAME below would notice a reset to
    // 0.
    store().setInt("LAST_GAME", 5);
    MainMenu* hub = showHub();
    audio().clearRecord();
    tapItem(hub->getLanguageButton());
    ASSERT_EQ(findAll<Language>().size(), 1u);
    EXPECT_TRUE(store().getBool("IS_FROM_MAIN"));
    EXPECT_EQ(audio().played(), std::vector<std::string>{"click.mp3"});
    EXPECT_TRUE(audio().played("stopMusic").empty());
    EXPECT_EQ(store().getInt("LAST_GAME"), 5);
    EXPECT_TRUE(opened.empty()) << "the strip under the button did not take the tap";
}

TEST_F(HubCards, TheParentsButtonOpensTheParentsArea) {
    store().setInt("LAST_GAME", 2);
    MainMenu* hub = showHub();
    audio().clearRecord();
    tapItem(hub->getParentsButton());
    ASSERT_EQ(findAll<Parent>().size(), 1u);
    EXPECT_EQ(audio().played(), std::vector<std::string>{"click.mp3"});
    EXPECT_TRUE(audio().played("stopMusic").empty());
    // Unlike the language picker, this route leaves the flag unset.
    EXPECT_FALSE(store().getBool("IS_FROM_MAIN"));
    EXPECT_EQ(store().getInt("LAST_GAME"), 2);
}

// Goes round through the real registrations: open the letters menu, call its back handler and
// arrive at the hub with "General" stored again. The second half empties the registry and shows
// that ShellCatalog alone is enough to build the hub by its word.
TEST_F(HubCards, TheStartUpRegistrationLetsTheLettersHomeButtonReachTheHub) {
    SetRegistry::clear();
    SetCatalog::registerAll();
    ASSERT_TRUE(SetRegistry::openTitleMenu("Vesk"));
    frames(1);
    auto menus = findAll<Vesk_MainMenu>();
    ASSERT_EQ(menus.size(), 1u);
    menus.front()->menuBack(nullptr);
    frames(1);
    EXPECT_EQ(findAll<MainMenu>().size(), 1u);
    EXPECT_EQ(store().getString("active_game"), "General");

    SetRegistry::clear();
    ShellCatalog::registerAll();
    engine::RefPtr<engine::Scene> hub(SetRegistry::titleMenu(MainMenu::kSetWord));
    ASSERT_NE(hub, nullptr);
    EXPECT_NE(dynamic_cast<MainMenu*>(hub->getChildren().front()), nullptr);
}

}  // namespace
