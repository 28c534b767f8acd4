#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "kids/CookingGamesHarness.h"
#include "shell/DragGame.h"
#include "shell/DragPiece.h"

namespace testing_support {

// The texts of the sorting, frying and size-order games outside English.
constexpr const char* kCookingSortingTable = R"({
  "can_you_cook_3": {"fr": "Peux-tu cuire 3 oeufs ?"},
  "arrange_biggest_smallest": {"fr": "Du plus grand au plus petit."},
  "which_items_recycle": {"fr": "Quels objets se recyclent ?"},
  "all_blueberries": {"fr": "Ajoute les myrtilles."},
  "all_strawberries": {"fr": "Ajoute les fraises."},
  "can_you_toast_3": {"fr": "Peux-tu griller 3 tartines ?"},
  "can_you_add_limes": {"fr": "Ajoute les citrons verts."}
})";

// The cooking games of the frying pan, the size rows, the containers and the fruit pop over
// stand-in pictures of known sizes.
class CookingSortingHarness : public CookingGamesHarness {
protected:
    static constexpr engine::Size kPiece{80, 80};
    static constexpr engine::Size kEgg{100, 120};
    static constexpr engine::Size kArrange{100, 100};
    // The sixth food picture is wide: its drop boxes reach past the next slot.
    static constexpr engine::Size kWideArrange{500, 100};

    void SetUp() override {
        CookingGamesHarness::SetUp();
        writeFile(assets / "zororvi.j", kCookingSortingTable);
        for (const char* picture : {"rbin.png", "vpot.png", "fridge.png", "dishwasher.png", "cereal.png", "cereal1.png",
                                    "cereal2.png", "toaster.png", "bpop1.png", "bpop2.png", "pot.png", "oil.png",
                                    "pot1.png", "bigtosmall.png", "smalltobig.png", "cloud.png", "bread1.png"})
            addFrame(picture, engine::Size(300, 200));
        addPieces("nr", 1, 3);
        addPieces("r", 1, 4);
        addPieces("nv", 1, 9);
        addPieces("v", 1, 5);
        addPieces("nfri", 1, 9);
        addPieces("fri", 1, 10);
        addPieces("dis", 2, 5);
        addPieces("topping", 1, 4);
        addPieces("cfruit", 1, 2);
        addPieces("n", 1, 2);
        addFrame("bread.png", kPiece);
        for (const char* egg : {"egg1.png", "egg2.png", "egg3.png"}) addFrame(egg, kEgg);
        for (int n = 1; n <= 5; ++n) addFrame("arrange" + std::to_string(n) + ".png", kArrange);
        addFrame("arrange6.png", kWideArrange);
        speak("en");
    }

    static void addPieces(const std::string& prefix, int from, int to) {
        for (int n = from; n <= to; ++n) addFrame(prefix + std::to_string(n) + ".png", kPiece);
    }

    static DragPiece* pieceOf(const DragGame* game, int i) { return game->drag().pieces()[static_cast<size_t>(i)].get(); }

    static void expectAt(const engine::Node* node, const engine::Vec2& at) {
        EXPECT_NEAR(node->getPositionX(), at.x, 0.01f);
        EXPECT_NEAR(node->getPositionY(), at.y, 0.01f);
    }

    // Holds the piece at grip from its centre and lets go with its centre at `to`.
    void dropOn(engine::Node* piece, const engine::Vec2& to, const engine::Vec2& grip = {0, 0}) {
        press(1, piece->getPosition() + grip);
        moveTo(1, to + grip);
        release(1);
    }

    // The finger down on the piece's centre, moved by `by`, then up.
    void dragBy(engine::Node* piece, const engine::Vec2& by) { dropOn(piece, piece->getPosition() + by); }
};

}  // namespace testing_support
