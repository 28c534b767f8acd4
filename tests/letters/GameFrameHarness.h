#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/AudioEngine.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "sets/letters/LettersGameFrame.h"
#include "shell/SetRegistry.h"
#include "TitleMenuTestSupport.h"

namespace testing_support {

// A letters game with nothing but the frame: the question is "question.mp3".
class FrameTestGame : public LettersGameFrame {
public:
    static constexpr const char* kEnglishTitle = "Can you find the frame?";
    static constexpr const char* kTitleKey = "frame_title";
    static constexpr int kCatZ = 255;

    static FrameTestGame* create() {
        auto* game = engine::makeAutoreleased<FrameTestGame>();
        game->addFrame(kEnglishTitle, kTitleKey, -1, kCatZ);
        return game;
    }
    static engine::Scene* scene() { return sceneWith(create()); }

    void startGameSound(float) override {
        ++questions;
        engine::AudioEngine::shared().playEffect("question.mp3");
    }

    int questions = 0;
};

// The texts of the games' frames and the reward in the letters table.
constexpr const char* kGamesTable = R"({
  "frame_title": {"fr": "Trouve le cadre",
                  "ge": "Findest du den Rahmen unter allen diesen vielen bunten Bildern hier?"},
  "catch_flying_gift": {"fr": "Attrape ton cadeau",
                        "ge": "Fang dein fliegendes Geschenk, bevor es ganz weit weg geflogen ist!"}
})";

// The letters set's road of games: every game switched on and built as a named empty scene,
// the title menu a named empty scene, the cat's pictures and animations known.
class LettersGameHarness : public TitleMenuHarness {
protected:
    static constexpr const char* kTitleMenuName = "letters title menu";

    void SetUp() override {
        TitleMenuHarness::SetUp();
        writeFile(assets / "vesk.j", kGamesTable);
        useLanguage("en");
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        engine::AnimationCache::shared().purge();
        addFrame("Balloons.png", engine::Size(160, 300));
        addFrame("Cat3.png", engine::Size(120, 100));
        store().setBool("Vesk_options_sound", true);
        for (int n = 1; n <= 14; ++n) store().setBool(switchKey(n), true);
        buildGames({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    }

    static std::string switchKey(int n) { return "Vesk_options_" + std::to_string(n); }
    static std::string gameName(int n) { return "game " + std::to_string(n); }

    // Only these games exist; the others are not registered. The title menu always does.
    void buildGames(const std::set<int>& games) {
        SetRegistry::clear();
        for (int n : games) SetRegistry::registerGameScene("Vesk", n, [n] { return namedScene(gameName(n)); });
        SetRegistry::registerTitleMenu("Vesk", [] { return namedScene(kTitleMenuName); });
    }

    // A sprite frame of its own texture, so tests can tell which frame a sprite shows.
    static engine::SpriteFrame* addFrame(const std::string& name, engine::Size size = engine::Size(64, 64)) {
        engine::Texture2D* texture = engine::TextureCache::shared().addVirtual("frame:" + name, size);
        engine::SpriteFrame* frame = engine::SpriteFrame::create(texture, engine::Rect(0, 0, size.width, size.height));
        engine::SpriteFrameCache::shared().addSpriteFrame(frame, name);
        return frame;
    }
    static engine::SpriteFrame* frameNamed(const std::string& name) {
        return engine::SpriteFrameCache::shared().findSpriteFrame(name);
    }
    // A named animation of its own frames, "<name> 1", "<name> 2", ...
    static void addAnimation(const std::string& name, int frameCount, float secondsPerFrame) {
        std::vector<engine::SpriteFrame*> frames;
        for (int i = 1; i <= frameCount; ++i) frames.push_back(addFrame(name + " " + std::to_string(i)));
        engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, secondsPerFrame);
        engine::AnimationCache::shared().addAnimation(animation, name);
    }

    std::string runningName() const { return running() ? running()->getName() : std::string("(none)"); }

    template <class T>
    T* only() const {
        std::vector<T*> found = findAll<T>();
        return found.size() == 1 ? found.front() : nullptr;
    }
};

}  // namespace testing_support
