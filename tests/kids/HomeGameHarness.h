/*
 * Runs one chosen game of the home play scene on a scripted stream of random draws. The set-up
 * registers the pictures by file name and size on top of what the base harness prepares, then
 * stores easy mode as off. A test may change the age with setEasy, then asks for a game by its
 * number and gets the running game back. The draw that picks the game goes in front of the draws
 * the game's own set-up takes.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "kids/KidsGameHarness.h"
#include "sets/home/Nilka_GameLayer.h"
#include "sets/home/Nilka_Settings.h"

namespace testing_support {

// The home play scene with its real games over stand-in pictures of known sizes, English, every
// game switched on and no game played last.
class HomeGameHarness : public KidsGameHarness {
protected:
    static constexpr engine::Size kClothes{100, 100};
    static constexpr engine::Size kNumber{60, 60};
    static constexpr engine::Size kPiece{100, 100};

    void SetUp() override {
        KidsGameHarness::SetUp();
        // Three kinds of eight pictures share one size: t1.png to t8.png, s1.png to s8.png and
        // f1.png to f8.png.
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
        // The pick counts from 0, so game 14 with the draws {2, 0} runs on {13, 2, 0}. The list
        // was passed by value, so the caller's own copy does not change.
        draws.insert(draws.begin(), static_cast<uint32_t>(n - 1));
        store().setInt("lastQuestionNumber", 0);
        return showScripted<Game>(&Nilka_GameLayer::scene, draws, n);
    }
};

}  // namespace testing_support
