/*
 * Checks the two age radios on the home settings screen, along with the free functions that count
 * the chosen games and show the warning. A radio's handler plays the button sound, writes both age
 * keys and saves them, and it runs once when the screen appears as well as on a tap. The tests
 * read the outcome from the store, the sound record and the radio pictures, which two helpers turn
 * into short strings. Those helpers need the screen to be shown first, because they use the
 * settings layer it leaves behind.
 */
#include <string>
#include <vector>

#include "engine/Label.h"
#include "kids/SettingsHarness.h"

namespace {

using engine::Vec2;

class HomeRadios : public testing_support::KidsSettingsHarness {
protected:
    Nilka_Settings* showHome() {
        showScreen(testing_support::kidsScreens().front());
        // Anything other than exactly one settings layer gives null, which the caller can assert
        // on.
        settings = findAll<Nilka_Settings>().size() == 1 ? findAll<Nilka_Settings>().front() : nullptr;
        return settings;
    }
    // What radio 0 ("2-3") and radio 1 ("3-5") show, normally and while pressed.
    std::string looks() const {
        // Each radio adds a trailing space, which is why the expected strings below end with one.
        std::string all;
        for (int index : {0, 1}) {
            MenuItemSpriteScale* radio = settings->radioFor(index);
            all += textureOf(radio->getNormalImage()) + "/" + textureOf(radio->getSelectedImage()) + " ";
        }
        return all;
    }
    // The age keys as stored: easyMode, then the difficulty; "-" for an absent key.
    std::string ages() {
        // The value is read even when the key is absent and then replaced by "-", so a default of
        // false or 0 cannot pass for a stored one.
        auto stored = [&](const char* key, const std::string& value) { return store().has(key) ? value : "-"; };
        return stored("easyMode", store().getBool("easyMode") ? "true" : "false") + " " +
               stored("Nilka_options_difficulty", std::to_string(store().getInt("Nilka_options_difficulty")));
    }

    Nilka_Settings* settings = nullptr;
};

// The chosen radio shows radio_1 normally and radio while pressed; the other radio has the two
// swapped.
constexpr const char* kYoungChosen = "frame:radio_1.png/frame:radio.png frame:radio.png/frame:radio_1.png ";
constexpr const char* kOldChosen = "frame:radio.png/frame:radio_1.png frame:radio_1.png/frame:radio.png ";

// A missing key counts as the older group. The younger group is stored as true with difficulty 0,
// the older as false with difficulty 1.
TEST_F(HomeRadios, ShowingTheScreenRunsTheStoredAgesHandlerOnce) {
    struct Case {
        const char* what;
        int storedEasyMode;  // -1: never stored
        const char* ages;
        const char* looks;
    };
    const std::vector<Case> cases = {
        {"never chosen", -1, "false 1", kOldChosen},
        {"the older group", 0, "false 1", kOldChosen},
        {"the younger group", 1, "true 0", kYoungChosen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().clearAll();
        if (c.storedEasyMode >= 0) store().setBool("easyMode", c.storedEasyMode == 1);
        // Starting from a saved store means that a clean store afterwards shows the handler saved
        // what it wrote.
        store().flush();
        audio().clearRecord();
        ASSERT_NE(showHome(), nullptr);
        EXPECT_EQ(effects(), std::vector<std::string>{"button.wav"});
        EXPECT_EQ(ages(), c.ages);
        EXPECT_FALSE(store().isDirty());
        EXPECT_EQ(looks(), c.looks);
        // Further frames would reveal a handler that runs again later.
        frames(3);
        EXPECT_EQ(effects().size(), 1u) << "only once";
    }
}

TEST_F(HomeRadios, EachRadioStoresItsAgeAndLooksChosen) {
    showHome();
    const float x0 = 576;
    // The x offsets are not symmetric about the middle: 464 * 1.005 = 466.32 here and 664 * 1.005
    // = 667.32 for the other radio, both at a height of 572.85.
    EXPECT_EQ(settings->radioFor(0)->getPosition(), Vec2((x0 - 112) * 1.005f, 570 * 1.005f));
    EXPECT_EQ(settings->radioFor(1)->getPosition(), Vec2((x0 + 88) * 1.005f, 570 * 1.005f));
    EXPECT_EQ(settings->radioFor(2), nullptr);

    struct Tap {
        int radio;
        const char* ages;
        const char* looks;
    };
    // Tapping the radio already chosen writes the same values again.
    for (const Tap& t : std::vector<Tap>{{0, "true 0", kYoungChosen},
                                          {0, "true 0", kYoungChosen},
                                          {1, "false 1", kOldChosen},
                                          {0, "true 0", kYoungChosen}}) {
        SCOPED_TRACE(t.radio);
        audio().clearRecord();
        // Neither radio writes 7, so even a tap on the radio already chosen has to write the
        // difficulty again to pass.
        store().setInt("Nilka_options_difficulty", 7);
        store().flush();
        tapItem(settings->radioFor(t.radio));
        EXPECT_EQ(effects(), std::vector<std::string>{"button.wav"});
        EXPECT_EQ(ages(), t.ages);
        EXPECT_FALSE(store().isDirty());
        EXPECT_EQ(looks(), t.looks);
    }
}

TEST_F(HomeRadios, CaptionsStandRightOfTheirRadios) {
    showHome();
    // Labels are found by position alone, 45 to the right of a radio. A caption that stood
    // elsewhere would be missing from the list and fail the last check.
    std::vector<std::string> captions;
    for (engine::Label* label : findAll<engine::Label>())
        for (int index : {0, 1})
            if (label->getPosition() == settings->radioFor(index)->getPosition() + Vec2(45, 0)) {
                captions.push_back(label->getString());
                // Anchored at the middle of its left edge, so longer text grows away from the
                // radio.
                EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0.5f));
                EXPECT_EQ(label->getFontSize(), 36);
                EXPECT_EQ(label->getColor(), engine::Color3B(255, 0, 133));
            }
    EXPECT_EQ(captions, (std::vector<std::string>{"2-3", "3-5"}));
}

// One chosen home game is not enough and two are. Number 17 and the Orvi key do not count, so the
// answer changes only when number 16 joins number 3.
TEST_F(HomeRadios, TheFreeFunctionsCountTheHomeGamesOnly) {
    store().clearAll();
    store().setBool("Nilka_options_3", true);
    store().setBool("Nilka_options_17", true);
    store().setBool("Orvi_options_3", true);
    EXPECT_FALSE(canShutDown());
    store().setBool("Nilka_options_16", true);
    EXPECT_TRUE(canShutDown());

    bridge->clearCalls();
    showMessage();
    EXPECT_EQ(bridge->count("warnSettings"), 1u);
}

}  // namespace
