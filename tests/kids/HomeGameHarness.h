#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/TextureCache.h"
#include "sets/home/Nilka_GameLayer.h"
#include "sets/home/Nilka_Settings.h"
#include "shell/Below.h"
#include "shell/PlayHarness.h"

namespace testing_support {

// The home play scene with its real games over stand-in pictures of known sizes, English, every
// game switched on and no game played last.
class HomeGameHarness : public PlayHarness {
protected:
    static constexpr engine::Size kClothes{100, 100};
    static constexpr engine::Size kNumber{60, 60};
    static constexpr engine::Size kPiece{100, 100};

    void SetUp() override {
        PlayHarness::SetUp();
        engine::TextureCache::shared().addVirtual("bt_Speaker.png", engine::Size(90, 90));
        for (int n = 1; n <= 8; ++n)
            for (const char* kind : {"t", "s", "f"}) addFrame(kind + std::to_string(n) + ".png", kClothes);
        for (int c = 1; c <= 6; ++c) addFrame("h" + std::to_string(c) + ".png", engine::Size(120, 60));
        for (int m = 1; m <= 9; ++m) {
            addFrame(std::to_string(m) + "-" + std::to_string(m) + ".png", engine::Size(80, 80));
            addFrame(std::to_string(m) + ".png", engine::Size(50, 50));
        }
        for (int n = 1; n <= 12; ++n) addFrame("cl" + std::to_string(n) + ".png", kNumber);
        const std::vector<std::pair<const char*, engine::Size>> pictures = {
            {"lbasket.png", {300, 150}},  {"tdirty.png", {40, 40}},    {"basket_3.png", {180, 140}},
            {"basket_4.png", {180, 140}}, {"basket_6.png", {180, 140}}, {"pz1.png", {300, 120}},
            {"pz2.png", kPiece},          {"cl-bg.png", {450, 450}},    {"cl-bg2.png", {450, 450}},
            {"cl-arm.png", {20, 180}},    {"cl-ctr.png", {40, 40}},     {"lk-bg.png", {500, 500}},
            {"lk-bg-1.png", {500, 500}},  {"lk-arm.png", {200, 30}},    {"lk-ctr.png", {60, 60}},
            {"lk-ctr-1.png", {60, 60}},
        };
        for (const auto& picture : pictures) addFrame(picture.first, picture.second);
        setEasy(false);
    }

    void setEasy(bool easy) { store().setBool(Nilka_Settings::kEasyModeKey, easy); }

    // The home play scene picking game n, whose set-up takes these draws (and no fewer).
    template <class Game>
    Game* showGame(int n, std::vector<uint32_t> draws) {
        draws.insert(draws.begin(), static_cast<uint32_t>(n - 1));
        store().setInt("lastQuestionNumber", 0);
        engine::Random::clearScripts();
        engine::Random::scriptArc4(draws);
        show(Nilka_GameLayer::scene());
        EXPECT_EQ(engine::Random::scriptedArc4Remaining(), 0u) << "game " << n << " drew otherwise";
        engine::Random::clearScripts();
        std::vector<Game*> found = findAll<Game>();
        EXPECT_EQ(found.size(), 1u) << "game " << n;
        addBelow();
        audio().clearRecord();
        return found.size() == 1 ? found.front() : nullptr;
    }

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

    int count(const std::string& sound) {
        int n = 0;
        for (const std::string& played : effects()) n += played == sound;
        return n;
    }
    int wrongSounds() {
        int n = 0;
        for (const std::string& played : effects()) n += played.rfind("wrong_", 0) == 0;
        return n;
    }
    int sparkles() { return static_cast<int>(findAll<engine::ParticleSystem>().size()); }

    Below* below = nullptr;
};

}  // namespace testing_support
