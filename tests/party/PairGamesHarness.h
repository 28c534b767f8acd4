#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "sets/party/games/Talo_Game_Memory.h"
#include "sets/party/games/Talo_Game_Similar_Gifts.h"
#include "shell/PairTurns.h"
#include "PartyGameHarness.h"

namespace testing_support {

// The party's two pair games under a recording party overlay, every picture they show known to
// the texture cache, made after their draws are scripted.
class PairGamesHarness : public PartyGameHarness {
protected:
    static constexpr engine::Size kCardSize{120, 150};

    void SetUp() override {
        PartyGameHarness::SetUp();
        for (const char* before : {"s_ckid-", "bowl-", "s_gift", "Talo_memory-", "Talo_mem-"})
            numberedPictures(before, 1, 10, ".png", kCardSize);
        pictures({"memory-back.png", "Talo_memory-back.png"}, kCardSize);
    }

    // What is played is recorded from the show on.
    template <class Game>
    Game* play(const std::vector<uint32_t>& draws) {
        Game* game = PartyGameHarness::play<Game>(draws);
        audio().clearRecord();
        return game;
    }

    // The draws of a deal whose board, row by row, is 1 2 3 4 / 5 6 1 2 / 3 4 5 6: six picture
    // draws giving 1 to 6, then twelve place draws, each row's places in order. Game 4 draws its
    // kind first (fruits on a fresh store); game 18's place draw is halved.
    static std::vector<uint32_t> plainDeal(bool halvedPlaces) {
        std::vector<uint32_t> draws = {0, 1, 2, 3, 4, 5};
        for (int row = 0; row < 3; ++row)
            for (uint32_t place = 0; place < 4; ++place) draws.push_back(halvedPlaces ? 2 * place : place);
        return draws;
    }
    static std::vector<uint32_t> withKind(uint32_t kind, std::vector<uint32_t> deal) {
        deal.insert(deal.begin(), kind);
        return deal;
    }

    static std::vector<int> values(const PairTurns& turns) {
        std::vector<int> out;
        for (const auto& card : turns.cards()) out.push_back(card->getTag());
        return out;
    }
    // The cards of a value, in board order.
    static std::vector<MenuItemSpriteScale*> cardsOf(const PairTurns& turns, int value) {
        std::vector<MenuItemSpriteScale*> out;
        for (const auto& card : turns.cards())
            if (card->getTag() == value) out.push_back(card.get());
        return out;
    }
    // Each value's two cards lie in two different rows of four.
    static void expectPairsInTwoRows(const std::vector<int>& board) {
        ASSERT_EQ(board.size(), 12u);
        std::set<int> shown(board.begin(), board.end());
        EXPECT_EQ(shown.size(), 6u);
        for (int v : shown) {
            std::vector<int> rows;
            for (size_t k = 0; k < board.size(); ++k)
                if (board[k] == v) rows.push_back(static_cast<int>(k / 4));
            ASSERT_EQ(rows.size(), 2u) << "value " << v;
            EXPECT_NE(rows[0], rows[1]) << "value " << v;
        }
    }

    // The picture a card shows while pressed.
    static std::string pressedPictureOf(MenuItemSpriteScale* card) { return pictureOf(card->getSelectedImage()); }

    // Taps the card and returns what it played.
    std::vector<std::string> tapCard(MenuItemSpriteScale* card) {
        audio().clearRecord();
        tapNode(card);
        return sounds();
    }
};

}  // namespace testing_support
