#pragma once
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/TextureCache.h"
#include "sets/home/Nilka_GameLayer.h"
#include "sets/home/Nilka_Settings.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/DragGame.h"
#include "shell/DragSprite.h"
#include "shell/PlayHarness.h"

namespace testing_support {

// The home play scene over one board game, its pictures as small frames: shapes and tiles
// 80 × 80, robot parts 90 × 60, bars 60 × 150, train parts 80 × 60, puzzle pieces 60 × 60.
class HomeBoardHarness : public PlayHarness {
protected:
    void SetUp() override {
        PlayHarness::SetUp();
        writeFile(assets / "zornilka.j", R"({"can_you_solve_shape": {"fr": "Resous le puzzle des formes."}})");
        engine::TextureCache::shared().addVirtual("bt_Speaker.png", engine::Size(90, 90));
        for (const char* board : {"board.png", "board-sm.png", "board-sm2.png", "board-sm3.png"})
            engine::TextureCache::shared().addVirtual(board, engine::Size(700, 400));
        for (const char* frame : {"board-sh.png", "board-sm3-shape.png", "board-sm-co.png", "board-sm2-co.png",
                                  "board-r.png", "board-r-123.png", "board-r-456.png", "board-r-789.png",
                                  "board-m.png", "board-tr.png", "board-sm4.png", "board-sm4-s1.png",
                                  "board-sm4-s2.png", "board-sm4-s3.png"})
            addFrame(frame, engine::Size(400, 240));
        addPieces("sh", 11, {80, 80});
        addPieces("co", 9, {80, 80});
        addPieces("r", 9, {90, 60});
        addPieces("m", 8, {60, 150});
        addPieces("tr", 9, {80, 60});
        addPieces("sp", 21, {60, 60});
    }

    // The home play scene with only this game on, its draws after the pick's own first one.
    DragGame* start(int number, bool easy, const std::vector<uint32_t>& draws) {
        switchOnly(Nilka_GameLayer::profile(), {number});
        store().setBool(Nilka_Settings::kEasyModeKey, easy);
        store().setInt("nbRightQuestionsInRow", 0);
        engine::Random::clearScripts();
        std::vector<uint32_t> stream{0};
        stream.insert(stream.end(), draws.begin(), draws.end());
        engine::Random::scriptArc4(stream);
        show(Nilka_GameLayer::scene());
        std::vector<DragGame*> found = findAll<DragGame>();
        audio().clearRecord();
        return found.size() == 1 ? found.front() : nullptr;
    }

    static DragSprite* piece(DragGame* game, int k) {
        return dynamic_cast<DragSprite*>(game->drag().pieces()[static_cast<size_t>(k - 1)].get());
    }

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
    // Takes a piece by its centre and lets it go with its centre at `to`.
    void dropAt(DragPiece* p, const engine::Vec2& to) {
        press(1, p->getPosition());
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

private:
    static void addPieces(const std::string& stem, int n, engine::Size size) {
        for (int k = 1; k <= n; ++k) addFrame(stem + std::to_string(k) + ".png", size);
    }
};

inline void expectAt(const engine::Node* node, const engine::Vec2& at) {
    EXPECT_NEAR(node->getPositionX(), at.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), at.y, 0.01f);
}

}  // namespace testing_support
