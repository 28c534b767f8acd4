/*
 * Opens a home board game from known random draws, so that tests can look at its pieces one by
 * one. SetUp registers the boards and frames before a scene is shown. Both start helpers store the
 * age first, then script the draws and show the scene, so the deal is made under that age and from
 * those draws.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/TextureCache.h"
#include "kids/HomeGameHarness.h"
#include "shell/DrawAgain.h"
#include "shell/DragGame.h"
#include "shell/DragSprite.h"

namespace testing_support {

// The home play scene over one board game, its pictures as small frames: shapes and tiles
// 80 × 80, robot parts 90 × 60, bars 60 × 150, train parts 80 × 60, puzzle pieces 60 × 60.
class HomeBoardHarness : public HomeGameHarness {
protected:
    void SetUp() override {
        HomeGameHarness::SetUp();
        writeFile(assets / "zornilka.j", R"({"can_you_solve_shape": {"fr": "Resous le puzzle des formes."}})");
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

    // The game set up from exactly these draws after the pick's.
    DragGame* start(int number, bool easy, const std::vector<uint32_t>& draws) {
        setEasy(easy);
        return showGame<DragGame>(number, draws);
    }

    // The game set up from a stream that gives 0 for ever.
    DragGame* startOnAStuckStream(int number, bool easy) {
        setEasy(easy);
        // For game 5 the stream is 4 and then zeros, so a deal that needs different values meets
        // the same draw again and again.
        std::vector<uint32_t> stream(30 * DrawAgain::kMostDraws, 0);
        stream.front() = static_cast<uint32_t>(number - 1);
        // No game has the number 0, so none counts as the last one played.
        store().setInt("lastQuestionNumber", 0);
        engine::Random::clearScripts();
        engine::Random::scriptArc4(stream);
        show(Nilka_GameLayer::scene());
        // Zeros left over must not feed draws made after the deal.
        engine::Random::clearScripts();
        std::vector<DragGame*> found = findAll<DragGame>();
        // Null when the scene holds no drag game or more than one.
        return found.size() == 1 ? found.front() : nullptr;
    }

    // k counts from 1, as the picture names do: piece 1 is pieces()[0]. Null if that piece is not
    // a DragSprite.
    static DragSprite* piece(DragGame* game, int k) {
        return dynamic_cast<DragSprite*>(game->drag().pieces()[static_cast<size_t>(k - 1)].get());
    }

private:
    // A stem "sh" with n = 11 gives sh1.png to sh11.png, both ends included.
    static void addPieces(const std::string& stem, int n, engine::Size size) {
        for (int k = 1; k <= n; ++k) addFrame(stem + std::to_string(k) + ".png", size);
    }
};

inline void expectAt(const engine::Node* node, const engine::Vec2& at) {
    EXPECT_NEAR(node->getPositionX(), at.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), at.y, 0.01f);
}

}  // namespace testing_support
