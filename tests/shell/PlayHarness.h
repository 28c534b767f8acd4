#pragma once
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Transition.h"
#include "harness/TempDir.h"
#include "Below.h"
#include "sets/colouring/Dravo_GameLayer.h"
#include "sets/colouring/Dravo_Question.h"
#include "sets/cooking/Orvi_GameLayer.h"
#include "sets/cooking/Orvi_Question.h"
#include "sets/home/Nilka_GameLayer.h"
#include "sets/home/Nilka_Question.h"
#include "shell/GameHost.h"
#include "shell/GameTable.h"
#include "shell/PlayLayer.h"
#include "shell/Vesk_Utilities.h"
#include "ShellHarness.h"

namespace testing_support {

// A game that only drives its host and the chain, as every game of these sets does when won.
class HostedTestGame : public engine::Layer {
public:
    static HostedTestGame* create() { return engine::makeAutoreleased<HostedTestGame>(); }

    void onEnter() override {
        engine::Layer::onEnter();
        host = GameHost::of(this);
        layer = PlayLayer::of(this);
    }
    void win() {
        layer->schedule(&PlayLayer::nextQuestion, PlayLayer::kNextAfterWin);
        host->finalAnswer(1);
    }

    GameHost* host = nullptr;
    PlayLayer* layer = nullptr;
};

class TestHost : public GameHost {
public:
    TestHost(const GameHostProfile& profile, int number) : GameHost(profile, number) {}
};

class TestPlayLayer : public PlayLayer {
public:
    explicit TestPlayLayer(const PlayProfile& profile) : PlayLayer(profile) {}
};

// One of the three sets that share the play layer and the host.
struct PlaySet {
    const char* name;
    const PlayProfile& (*profile)();
    engine::Scene* (*scene)();
};

inline const std::vector<PlaySet>& threeSets() {
    static const std::vector<PlaySet> sets = {
        {"home", &Nilka_GameLayer::profile, &Nilka_GameLayer::scene},
        {"cooking", &Orvi_GameLayer::profile, &Orvi_GameLayer::scene},
        {"colouring", &Dravo_GameLayer::profile, &Dravo_GameLayer::scene},
    };
    return sets;
}

inline const PlaySet& playSet(const std::string& name) {
    for (const PlaySet& set : threeSets())
        if (name == set.name) return set;
    ADD_FAILURE() << "no set " << name;
    return threeSets().front();
}

// Every test game built, two of them, or none.
inline const GameTable& allTestGames() {
    static const GameTable table{
        {1, &GameTable::make<HostedTestGame>},  {2, &GameTable::make<HostedTestGame>},
        {3, &GameTable::make<HostedTestGame>},  {4, &GameTable::make<HostedTestGame>},
        {5, &GameTable::make<HostedTestGame>},  {6, &GameTable::make<HostedTestGame>},
        {7, &GameTable::make<HostedTestGame>},  {8, &GameTable::make<HostedTestGame>},
        {9, &GameTable::make<HostedTestGame>},  {10, &GameTable::make<HostedTestGame>},
        {11, &GameTable::make<HostedTestGame>}, {12, &GameTable::make<HostedTestGame>},
        {13, &GameTable::make<HostedTestGame>}, {14, &GameTable::make<HostedTestGame>},
        {15, &GameTable::make<HostedTestGame>}, {16, &GameTable::make<HostedTestGame>},
        {17, &GameTable::make<HostedTestGame>}, {18, &GameTable::make<HostedTestGame>},
    };
    return table;
}

inline const GameTable& twoTestGames() {
    static const GameTable table{{2, &GameTable::make<HostedTestGame>}, {5, &GameTable::make<HostedTestGame>}};
    return table;
}

inline const GameTable& noGames() {
    static const GameTable table{};
    return table;
}

// The three play profiles in a clean engine: the children's frames, the bar and buttons, the
// crayons, lasting star and stamp effects, every game and the music switched on, English, and
// each title menu a named empty scene.
class PlayHarness : public ShellHarness {
protected:
    static constexpr engine::Size kBoySize{120, 200};
    static constexpr engine::Size kGirlSize{110, 190};
    static constexpr engine::Size kBarSize{500, 60};
    static constexpr engine::Size kCrayonSize{80, 200};

    void SetUp() override {
        ShellHarness::SetUp();
        engine::FileUtils::setAssetRoot(assets.path());
        const std::string endless = readFile(std::string(LG_FIXTURES) + "/engine/particles/gravity.plist");
        for (const char* effect : {"star.plist", "stamp.plist"}) writeFile(assets / effect, endless);
        for (int n = 1; n <= 4; ++n) {
            addFrame("boy" + std::to_string(n) + ".png", kBoySize);
            addFrame("girl" + std::to_string(n) + ".png", kGirlSize);
            addFrame("cp_" + std::to_string(n) + ".png", kCrayonSize);
        }
        addFrame("blink.png", engine::Size(40, 20));
        engine::TextureCache::shared().addVirtual("pinkbar.png", kBarSize);
        engine::TextureCache::shared().addVirtual("bt_Back.png", engine::Size(80, 80));
        useLanguage("en");
        for (const PlaySet& set : threeSets()) {
            const PlayProfile& profile = set.profile();
            for (int n = profile.switches->first(); n <= profile.switches->last(); ++n) profile.switches->set(n, true);
            store().setBool(profile.musicSwitch, true);
            SetRegistry::registerTitleMenu(profile.titleMenu, [word = std::string(profile.titleMenu)] {
                return namedScene(word + " title menu");
            });
        }
        engine::Random::seedArc4(9);
    }

    void useLanguage(const char* code) {
        bridge->language = code;
        Vesk_Utilities::initUtilities();
    }

    // A copy of a set's profile over test games, which alone are switched on, with its own host
    // and, if given, its own reward.
    const PlayProfile& testProfile(const PlayProfile& base, const GameTable& games,
                                   PlayProfile::SceneFactory reward = {}) {
        hostProfiles_.push_back(GameHostProfile{"Test", &games, 0, 0});
        const GameHostProfile* host = &hostProfiles_.back();
        profiles_.push_back(base);
        PlayProfile* profile = &profiles_.back();
        if (reward) profile->reward = std::move(reward);
        // The pick is among the games switched on: here those the host can build.
        for (int n = profile->switches->first(); n <= profile->switches->last(); ++n)
            profile->switches->set(n, games.has(n));
        profile->makeHost = [host](int n) -> GameHost* { return engine::makeAutoreleased<TestHost>(*host, n); };
        profile->playScene = [profile] { return PlayLayer::sceneWith(engine::makeAutoreleased<TestPlayLayer>(*profile)); };
        return *profile;
    }

    void switchOnly(const PlayProfile& profile, const std::set<int>& on) {
        for (int n = profile.switches->first(); n <= profile.switches->last(); ++n) profile.switches->set(n, on.count(n) > 0);
    }

    static engine::Scene* namedScene(const std::string& name) {
        engine::Scene* scene = engine::Scene::create();
        scene->setName(name);
        return scene;
    }

    static engine::SpriteFrame* addFrame(const std::string& name, engine::Size size) {
        engine::Texture2D* texture = engine::TextureCache::shared().addVirtual("frame:" + name, size);
        engine::SpriteFrame* frame = engine::SpriteFrame::create(texture, engine::Rect(0, 0, size.width, size.height));
        engine::SpriteFrameCache::shared().addSpriteFrame(frame, name);
        return frame;
    }

    static bool shows(engine::Sprite* sprite, const std::string& frame) {
        return sprite && sprite->getSpriteFrame() == engine::SpriteFrameCache::shared().findSpriteFrame(frame);
    }

    engine::Scene* running() const { return engine::Director::shared().getRunningScene(); }
    std::string runningName() const { return running() ? running()->getName() : std::string("(none)"); }

    // The one play layer of the running scene.
    template <class T = PlayLayer>
    T* playLayer() const {
        std::vector<T*> found = findAll<T>();
        return found.size() == 1 ? found.front() : nullptr;
    }

    // The scene sliding in, when the running scene is a slide from the top.
    engine::TransitionMoveInT* slide() const { return dynamic_cast<engine::TransitionMoveInT*>(running()); }

    std::vector<std::string> effects() { return audio().played("playEffect"); }

    // Counts the touches the game leaves.
    void addBelow() {
        below = engine::makeAutoreleased<Below>();
        running()->addChild(below);
    }

    // Touches in design units, each followed by a frame.
    void press(int finger, const engine::Vec2& at) {
        touchBegin(finger, designToWindow(at));
        frames(1);
    }
    void moveTo(int finger, const engine::Vec2& at) {
        touchMove(finger, designToWindow(at));
        frames(1);
    }
    void release(int finger) {
        touchEnd(finger);
        frames(1);
    }
    // Takes a piece at its centre and lets it go with its centre at `to`.
    void dropAt(engine::Node* piece, const engine::Vec2& to) {
        press(1, piece->getPosition());
        moveTo(1, to);
        release(1);
    }

    // Presses and releases on the middle of a node.
    void tapNode(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        tap(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        frames(1);
    }

    TempDir assets;
    Below* below = nullptr;

private:
    std::deque<GameHostProfile> hostProfiles_;
    std::deque<PlayProfile> profiles_;
};

}  // namespace testing_support
