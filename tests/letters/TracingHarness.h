#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "GameFrameHarness.h"
#include "harness/DrawRecorder.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "sets/letters/GameLetterTracing.h"
#include "sets/letters/Vesk_MainMenu.h"

namespace testing_support {

// The letters texts of the tracing screens and the dots.
constexpr const char* kTracingTable = R"({
  "trace_this_letter": {"fr": "Trace cette lettre"},
  "upper_case_games": {"fr": "Majuscules et encore des majuscules pour tous"},
  "lower_case_games": {"fr": "minuscules"},
  "chose_upper": {"fr": "Choisis"},
  "connect_all_dots": {"fr": "Relie les points"}
})";

// The letters road with the path files of tests/fixtures/letters, the pictures whose size
// matters (outlines of 600 by 600, spots of 80 by 40) and a renderer that records every draw.
//
// With the 1152 by 640 window the tracing outline's centre is (696, 260); the spots of capital A
// lie at x 496, 596, 696, 796 and 896 (y 260), the second ending the first stroke, and its
// forbidden spot at (696, 410). A spot is hit within 24 units across and 12 up or down.
class TracingHarness : public LettersGameHarness {
protected:
    static constexpr float kCentreX = 696;
    static constexpr float kCentreY = 260;

    void SetUp() override {
        LettersGameHarness::SetUp();
        writeFile(assets / "vesk.j", kTracingTable);
        useLanguage("en");
        for (const char* file :
             {"Vesk_letterTracing.plist", "Vesk_letterTracingBad.plist", "Vesk_connectDots.plist", "tracing.plist"})
            writeFile(assets / file, readFile(std::string(LG_FIXTURES) + "/letters/" + file));
        for (int n : {1, 2, 3, 4, 5, 26}) writePicture("Vesk_trc-" + std::to_string(n) + ".png", 600, 600);
        for (int n : {1, 3}) writePicture("Vesk_trcl-" + std::to_string(n) + ".png", 600, 600);
        writePicture("Vesk_wci-6.png", 80, 40);
        addFrame("Cat2.png");
        engine::Director::shared().setRenderer(&recorder);
        GameLetterTracing::forgetSavedPoster();
        store().setBool("isCaps", true);
        store().setBool("tracing_from_menu", true);
        store().setInt("mainGameType", 1);
    }
    void TearDown() override {
        LettersGameHarness::TearDown();
        engine::Director::shared().setRenderer(nullptr);
        Vesk_MainMenu::tracingChooser = nullptr;
        GameLetterTracing::forgetSavedPoster();
    }

    // A picture file of that size (the headless loader reads only the PNG header).
    void writePicture(const std::string& name, uint32_t width, uint32_t height) {
        std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (uint32_t v : {width, height})
            for (int shift : {24, 16, 8, 0}) png.push_back(static_cast<char>((v >> shift) & 0xff));
        writeFile(assets / name, png);
    }

    // The first node of a kind in a tree that is not on show (a scene not yet shown, a slide's
    // incoming scene).
    template <class T>
    static T* findIn(engine::Node* root) {
        if (!root) return nullptr;
        if (auto* t = dynamic_cast<T*>(root)) return t;
        for (engine::Node* child : root->getChildren())
            if (T* t = findIn<T>(child)) return t;
        return nullptr;
    }

    // Another name for an asset, with the same bytes.
    void copyAsset(const std::string& from, const std::string& to) { writeFile(assets / to, readFile(assets / from)); }

    // The play chain's tracing of a letter (capital unless isCaps says otherwise).
    GameLetterTracing* showChainLetter(int letter) {
        engine::Random::scriptArc4({static_cast<uint32_t>(letter - 1)});
        show(GameLetterTracing::scene(nullptr));
        return only<GameLetterTracing>();
    }
    // The path's tracing of a letter with a new poster.
    GameLetterTracing* showPathLetter(int letter) {
        store().setInt("mainGameType", 3);
        store().setInt("letterTraceCurrentLetter", letter);
        store().setBool("tracing_from_menu", false);
        poster = newPoster();
        show(GameLetterTracing::scene(poster.get()));
        return only<GameLetterTracing>();
    }
    static engine::RenderTexture* newPoster() { return engine::RenderTexture::create(1152, 640); }

    static engine::Vec2 spot(int i) { return engine::Vec2(kCentreX - 200 + 100 * i, kCentreY); }
    static engine::Vec2 centre() { return engine::Vec2(kCentreX, kCentreY); }

    // One finger: down on the first point, a frame, a move to each further point, a frame
    // after each, then up.
    void trace(const std::vector<engine::Vec2>& points) {
        touchBegin(0, points.front());
        for (size_t i = 1; i < points.size(); ++i) {
            frames(1);
            touchMove(0, points[i]);
        }
        frames(1);
        touchEnd(0);
        frames(1);
    }

    size_t played(const std::string& name) {
        const std::vector<std::string> all = effects();
        return static_cast<size_t>(std::count(all.begin(), all.end(), name));
    }
    // The cat's wrong voices, one for each start over.
    size_t wrongVoices() {
        size_t n = 0;
        for (const std::string& e : effects()) n += e.rfind("wrong_", 0) == 0 ? 1 : 0;
        return n;
    }

    DrawRecorder recorder;
    engine::RefPtr<engine::RenderTexture> poster;
};

}  // namespace testing_support
