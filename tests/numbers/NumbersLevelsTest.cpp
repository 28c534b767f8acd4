#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "party/PartyStyleSettingsHarness.h"

namespace {

using engine::Vec2;

class NumbersLevels : public testing_support::PartyStyleSettingsHarness {
protected:
    Sulo_Settings1* showFirst() {
        showScreen(screenNamed("numbers 1"));
        const std::vector<Sulo_Settings1*> found = findAll<Sulo_Settings1>();
        settings = found.size() == 1 ? found.front() : nullptr;
        return settings;
    }
    // Which frame of the sheet a radio picture shows.
    static std::string frameOf(engine::Node* image) {
        auto* sprite = dynamic_cast<engine::Sprite*>(image);
        engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
        if (!sprite) return "(none)";
        for (const char* name : {"radio.png", "radio_1.png"})
            if (sprite->getSpriteFrame() == frames.spriteFrameByName(name)) return name;
        return "(other)";
    }
    // What the Normal radio, then the Advanced one, show normally and while pressed.
    std::string looks() const {
        std::string all;
        for (int level : {0, 1}) {
            MenuItemSpriteScale* radio = settings->radioFor(level);
            all += frameOf(radio->getNormalImage()) + "/" + frameOf(radio->getSelectedImage()) + " ";
        }
        return all;
    }

    Sulo_Settings1* settings = nullptr;
};

constexpr const char* kNormalChosen = "radio_1.png/radio.png radio.png/radio_1.png ";
constexpr const char* kAdvancedChosen = "radio.png/radio_1.png radio_1.png/radio.png ";

TEST_F(NumbersLevels, BuildingTheScreenRunsTheStoredLevelsHandlerOnce) {
    struct Case {
        const char* what;
        int stored;  // -1: never stored
        int written;
        const char* looks;
    };
    const std::vector<Case> cases = {
        {"never chosen", -1, 0, kNormalChosen},
        {"Normal", 0, 0, kNormalChosen},
        {"Advanced", 1, 1, kAdvancedChosen},
        {"a level the screen does not offer", 2, 1, kAdvancedChosen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().clearAll();
        if (c.stored >= 0) store().setInt("Sulo_Difficulty", c.stored);
        store().flush();
        audio().clearRecord();
        ASSERT_NE(showFirst(), nullptr);
        EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
        EXPECT_TRUE(store().has("Sulo_Difficulty"));
        EXPECT_EQ(store().getInt("Sulo_Difficulty"), c.written);
        EXPECT_FALSE(store().isDirty()) << "the level is flushed";
        EXPECT_EQ(looks(), c.looks);
        frames(3);
        EXPECT_EQ(effects().size(), 1u) << "only once";
    }
}

TEST_F(NumbersLevels, EachRadioStoresItsLevelAndLooksChosen) {
    showFirst();
    struct Tap {
        int radio;
        const char* looks;
    };
    // Tapping the radio already chosen writes the same level again.
    for (const Tap& t : std::vector<Tap>{{1, kAdvancedChosen}, {1, kAdvancedChosen}, {0, kNormalChosen},
                                          {1, kAdvancedChosen}}) {
        SCOPED_TRACE(t.radio);
        audio().clearRecord();
        store().setInt("Sulo_Difficulty", 7);
        store().flush();
        tapItem(settings->radioFor(t.radio));
        EXPECT_EQ(effects(), std::vector<std::string>{"click.mp3"});
        EXPECT_EQ(store().getInt("Sulo_Difficulty"), t.radio);
        EXPECT_FALSE(store().isDirty());
        EXPECT_EQ(looks(), t.looks);
    }
}

TEST_F(NumbersLevels, TheRadiosAndTheirCaptionsStandAboveTheGrid) {
    showFirst();
    const float middle = kBackgroundSize.width / 2;
    ASSERT_NE(settings->radioFor(0), nullptr);
    EXPECT_EQ(settings->radioFor(0)->getPosition(), Vec2(middle - 350, 760));
    EXPECT_EQ(settings->radioFor(1)->getPosition(), Vec2(middle - 150, 760));
    EXPECT_EQ(settings->radioFor(2), nullptr);

    std::vector<std::string> captions;
    for (engine::Label* label : findAll<engine::Label>())
        for (int level : {0, 1})
            if (label->getPosition() == settings->radioFor(level)->getPosition() + Vec2(45, 0)) {
                captions.push_back(label->getString());
                EXPECT_EQ(label->getAnchorPoint(), Vec2(0, 0.5f));
                EXPECT_EQ(label->getFontSize(), 24);
                EXPECT_EQ(label->getColor(), engine::Color3B(255, 0, 133));
            }
    EXPECT_EQ(captions, (std::vector<std::string>{"Normal", "Advanced"}));
}

TEST_F(NumbersLevels, TheSecondScreenLeavesTheLevelAlone) {
    store().setInt("Sulo_Difficulty", 1);
    store().flush();
    audio().clearRecord();
    showScreen(screenNamed("numbers 2"));
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(store().getInt("Sulo_Difficulty"), 1);
    EXPECT_TRUE(findAll<Sulo_Settings1>().empty());
}

}  // namespace
