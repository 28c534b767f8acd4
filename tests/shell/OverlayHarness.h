#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "sets/numbers/Sulo_Utilities.h"
#include "sets/party/Talo_Utilities.h"
#include "shell/GameOverlay.h"
#include "shell/MenuItemSpriteScale.h"
#include "shell/OverlayGame.h"
#include "shell/TapAnswers.h"
#include "PlayHarness.h"

namespace testing_support {

// A party or numbers game that only writes down each call of its spoken question.
class OverlayTestGame : public OverlayGame {
public:
    OverlayTestGame(SetId set, int id) : OverlayGame(set, id) {}
    static OverlayTestGame* create(SetId set, int id) { return engine::makeAutoreleased<OverlayTestGame>(set, id); }
    void startGameSound(float dt) override { questions.push_back(dt); }

    std::vector<float> questions;
};

// An overlay of a set's profile.
class TestOverlay : public GameOverlay {
public:
    explicit TestOverlay(const GameOverlayProfile& profile) : GameOverlay(profile) {}
};

// A game of the party or numbers set under its overlay in a clean engine: the children's frames,
// the bar, buttons and backgrounds, lasting star and stamp effects, English, every music switch
// on. The overlay's play chain is the test's: each menu's next step and way back write
// "next <menu>" and "back <menu>" (menus counted from 1) into chainCalls.
class OverlayHarness : public PlayHarness {
protected:
    void SetUp() override {
        PlayHarness::SetUp();
        for (const char* picture : {"bt_Speaker.png", "bg.png", "bg-overlay.png"})
            engine::TextureCache::shared().addVirtual(picture, engine::Size(100, 60));
        for (const char* music : {"Talo_options_sound", "Sulo1_options_sound", "Sulo2_options_sound"})
            store().setBool(music, true);
    }

    // The language for the app and both sets, with their tables read again.
    void speak(const char* code) {
        useLanguage(code);
        Talo_Utilities::initUtilities();
        Sulo_Utilities::initUtilities();
    }

    // A copy of the set's profile whose menus call the recorders.
    const GameOverlayProfile& recordingProfile(const GameOverlayProfile& base) {
        profiles_.push_back(base);
        GameOverlayProfile& profile = profiles_.back();
        for (size_t i = 0; i < profile.menus.size(); ++i) {
            const std::string menu = std::to_string(i + 1);
            profile.menus[i].nextGame = [this, menu] { chainCalls.push_back("next " + menu); };
            profile.menus[i].back = [this, menu] { chainCalls.push_back("back " + menu); };
        }
        return profile;
    }

    // Shows the game under a recording overlay of the set's profile, as the play chain leaves it:
    // "gameChosen" the game's id (unless given), the scene shown for one frame.
    template <class Game>
    Game* showUnderOverlay(Game* game, const GameOverlayProfile& base, int chosen = -1) {
        store().setInt("gameChosen", chosen < 0 ? game->getGameId() : chosen);
        overlay_ = engine::makeAutoreleased<TestOverlay>(recordingProfile(base));
        show(OverlayGame::sceneWith(game, overlay_));
        return game;
    }

    // The same with the game made after its draws are scripted.
    template <class Game>
    Game* playScripted(const std::vector<uint32_t>& draws, const GameOverlayProfile& base) {
        engine::Random::clearScripts();
        engine::Random::scriptArc4(draws);
        return showUnderOverlay(Game::create(), base);
    }

    // The first answer of a tap game that is right, or the first that is wrong.
    static engine::MenuItem* firstAnswer(const TapAnswers& answers, bool right) {
        for (engine::MenuItem* item : answers.items())
            if (answers.isRight(item) == right) return item;
        return nullptr;
    }

    TestOverlay* overlay() const { return overlay_; }

    // Both children show frame n ("boy<n>.png", "girl<n>.png").
    bool look(int n) {
        ReactingKids& kids = overlay_->getKids();
        return shows(kids.getBoy(), "boy" + std::to_string(n) + ".png") &&
               shows(kids.getGirl(), "girl" + std::to_string(n) + ".png");
    }

    // The overlay's particle systems at z: its star bursts at 500, the won game's stamps at 0.
    std::vector<engine::ParticleSystem*> particlesAt(int z) const {
        std::vector<engine::ParticleSystem*> found;
        for (engine::Node* child : overlay_->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(child); p && p->getZOrder() == z) found.push_back(p);
        return found;
    }
    std::vector<engine::ParticleSystem*> stars() const { return particlesAt(GameOverlay::kParticleZ); }
    std::vector<engine::ParticleSystem*> stamps() const { return particlesAt(0); }

    // The effects played, the children's voices by kind ("praise", "correction"), every other
    // sound by name.
    std::vector<std::string> sounds() {
        std::vector<std::string> kinds;
        for (const std::string& s : effects())
            kinds.push_back(s.rfind("correct_", 0) == 0 ? "praise" : s.rfind("wrong_", 0) == 0 ? "correction" : s);
        return kinds;
    }

    std::vector<engine::Label*> questionLabels() const {
        std::vector<engine::Label*> found;
        for (engine::Node* child : overlay_->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child)) found.push_back(label);
        return found;
    }

    bool pending(void (GameOverlay::*step)(float)) const { return overlay_->isScheduled(step); }

    // Right after the show: the one question label reads text, its sound comes 0.55 s later and
    // again at a tap of the speaker (after the speaker's click, where the set's speaker clicks).
    void expectAsked(const std::string& text, const std::string& sound, bool speakerClicks) {
        const std::vector<engine::Label*> labels = questionLabels();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->getString(), text);
        seconds(0.4);
        EXPECT_TRUE(effects().empty());
        seconds(0.15);
        EXPECT_EQ(effects(), std::vector<std::string>{sound});
        tapNode(overlay_->getSpeakerButton());
        std::vector<std::string> heard{sound};
        if (speakerClicks) heard.push_back("click.mp3");
        heard.push_back(sound);
        EXPECT_EQ(effects(), heard);
    }

    std::vector<std::string> chainCalls;

private:
    std::deque<GameOverlayProfile> profiles_;
    TestOverlay* overlay_ = nullptr;
};

}  // namespace testing_support
