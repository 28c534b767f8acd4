/*
 * Checks that the home play scene opens the right game for each of the numbers 1 to 16, in both
 * ages. The scene is shown with a chosen pick, and the game is then read from the host in the play
 * layer. A last test narrows the switches to one game and makes that game the last one played.
 */
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Random.h"
#include "sets/home/Nilka_Game1.h"
#include "sets/home/Nilka_Game10.h"
#include "sets/home/Nilka_Game11.h"
#include "sets/home/Nilka_Game12.h"
#include "sets/home/Nilka_Game13.h"
#include "sets/home/Nilka_Game14.h"
#include "sets/home/Nilka_Game15.h"
#include "sets/home/Nilka_Game16.h"
#include "sets/home/Nilka_Game2.h"
#include "sets/home/Nilka_Game3.h"
#include "sets/home/Nilka_Game4.h"
#include "sets/home/Nilka_Game5.h"
#include "sets/home/Nilka_Game6.h"
#include "sets/home/Nilka_Game7.h"
#include "sets/home/Nilka_Game8.h"
#include "sets/home/Nilka_Game9.h"
#include "HomeBoardHarness.h"

namespace {

class HomeChain : public testing_support::HomeBoardHarness {};

TEST_F(HomeChain, WithEverySwitchOnEachDrawOpensItsGameOnItsHost) {
    // The order is the rule here: entry n - 1 is the type of game n.
    const std::vector<const std::type_info*> games = {
        &typeid(Nilka_Game1),  &typeid(Nilka_Game2),  &typeid(Nilka_Game3),  &typeid(Nilka_Game4),
        &typeid(Nilka_Game5),  &typeid(Nilka_Game6),  &typeid(Nilka_Game7),  &typeid(Nilka_Game8),
        &typeid(Nilka_Game9),  &typeid(Nilka_Game10), &typeid(Nilka_Game11), &typeid(Nilka_Game12),
        &typeid(Nilka_Game13), &typeid(Nilka_Game14), &typeid(Nilka_Game15), &typeid(Nilka_Game16),
    };
    for (bool easy : {true, false}) {
        setEasy(easy);
        for (int n = 1; n <= 16; ++n) {
            SCOPED_TRACE("game " + std::to_string(n) + (easy ? ", younger" : ", older"));
            // The round before stored its own number here, which could sway the next pick.
            store().setInt("lastQuestionNumber", 0);
            logs().clear();
            engine::Random::clearScripts();
            // The pick's draw; the game draws from the seeded stream.
            engine::Random::scriptArc4({static_cast<uint32_t>(n - 1)});
            show(Nilka_GameLayer::scene());
            GameHost* host = playLayer()->getHost();
            ASSERT_NE(host, nullptr);
            EXPECT_EQ(host->getNumber(), n);
            EXPECT_EQ(store().getInt("lastQuestionNumber"), n);
            // One child means the host neither stayed empty nor kept an earlier game.
            ASSERT_EQ(host->getChildrenCount(), 1u);
            engine::Node* game = host->getChildren().front();
            // Through a reference typeid gives the object's own class, so a game of a derived
            // class would not pass for its base.
            EXPECT_EQ(typeid(*game), *games[static_cast<size_t>(n - 1)]);
            auto* frame = dynamic_cast<GameFrame*>(game);
            ASSERT_NE(frame, nullptr);
            EXPECT_NE(frame->getTitleLabel(), nullptr);
            EXPECT_FALSE(logs().contains("stays empty"));
        }
    }
}

// The last game played may come again when nothing else is on; leaving it out would leave no game
// to open.
TEST_F(HomeChain, TheOnlyGameOnComesAgainEvenWhenItWasTheLastOne) {
    for (int n : {4, 14, 16}) {
        SCOPED_TRACE(n);
        switchOnly(Nilka_GameLayer::profile(), {n});
        store().setInt("lastQuestionNumber", n);
        show(Nilka_GameLayer::scene());
        EXPECT_EQ(playLayer()->getHost()->getNumber(), n);
        EXPECT_EQ(playLayer()->getHost()->getChildrenCount(), 1u);
    }
}

}  // namespace
