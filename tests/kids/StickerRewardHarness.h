#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "letters/GameFrameHarness.h"
#include "sets/colouring/Dravo_Utilities.h"
#include "sets/cooking/Orvi_Utilities.h"
#include "sets/home/Nilka_Utilities.h"
#include "shell/FlyingGiftReward.h"
#include "shell/FrameAnimations.h"
#include "shell/StickerBoard.h"

namespace testing_support {

// The reward titles of the home, cooking and colouring tables, one of them too wide in German.
constexpr const char* kHomeRewardTable = R"({
  "touch_surprise_Egg": {"fr": "Touche ton oeuf surprise",
                         "ge": "Beruehre dein wunderschoenes buntes Ueberraschungsei, bevor es ganz weit weggehuepft ist!"}
})";
constexpr const char* kCookingRewardTable = R"({
  "catch_flying_sticker": {"fr": "Attrape ton autocollant",
                           "ge": "Fang deinen fliegenden Aufkleber, bevor er ganz weit weg ueber alle Berge geflogen ist!"}
})";
constexpr const char* kColouringRewardTable = R"({
  "give_yourself": {"fr": "Un tampon magique !",
                    "ge": "Gib dir selbst einen wunderschoenen magischen bunten Stempel fuer dein tolles Malbuch!"}
})";

// The three sets' rewards under the fake bridge: their tables in the language chosen, the
// sticker, egg, wing and stamp frames their title menus load, the "wings" animation.
class StickerRewardHarness : public LettersGameHarness {
protected:
    static constexpr engine::Size kPrizeSize{80, 80};

    void SetUp() override {
        LettersGameHarness::SetUp();
        writeFile(assets / "zornilka.j", kHomeRewardTable);
        writeFile(assets / "zororvi.j", kCookingRewardTable);
        writeFile(assets / "zordravo.j", kColouringRewardTable);
        for (int n = 1; n <= 25; ++n) addFrame("rw" + std::to_string(n) + ".png", kPrizeSize);
        for (int n = 1; n <= 5; ++n) addFrame("segg" + std::to_string(n) + ".png", kPrizeSize);
        for (int n = 7; n <= 25; ++n) addFrame("st" + std::to_string(n) + ".png");
        addFrame("wings1.png", engine::Size(120, 60));
        addFrame("wings2.png", engine::Size(120, 60));
        addFrame("stamp_1.png", engine::Size(100, 100));
        addFrame("stamp_2.png", engine::Size(100, 100));
        FrameAnimations::add("wings", {"wings1.png", "wings2.png"}, 0.2f);
        useSetsLanguage("en");
        engine::Random::seedArc4(17);
    }

    void useSetsLanguage(const char* code) {
        useLanguage(code);
        Nilka_Utilities::initUtilities();
        Orvi_Utilities::initUtilities();
        Dravo_Utilities::initUtilities();
    }

    // One list of draws a prize, in the order the reward makes them.
    using PrizeDraws = std::vector<std::vector<uint32_t>>;

    // Shows a reward's scene, the prizes' draws scripted first.
    template <class Shown>
    Shown* showScripted(engine::Scene* (*scene)(), const PrizeDraws& prizeDraws) {
        std::vector<uint32_t> all;
        for (const std::vector<uint32_t>& draws : prizeDraws) all.insert(all.end(), draws.begin(), draws.end());
        engine::Random::scriptArc4(all);
        show(scene());
        return only<Shown>();
    }

    // The prizes on the screen, in the order launched.
    std::vector<engine::MenuItemSprite*> prizes() const {
        std::vector<engine::MenuItemSprite*> out;
        for (engine::Menu* menu : findAll<engine::Menu>())
            if (menu->getZOrder() == FlyingGiftReward::kGiftZ)
                for (engine::Node* item : menu->getChildren())
                    if (auto* prize = dynamic_cast<engine::MenuItemSprite*>(item)) out.push_back(prize);
        return out;
    }
    // Taps the prize where it flies; gives where it was when the finger lifted.
    engine::Vec2 catchPrize(engine::MenuItemSprite* prize) {
        const engine::Size& size = prize->getContentSize();
        touchBegin(0, prize->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        frames(1);
        const engine::Vec2 at = prize->getPosition();
        touchEnd(0);
        return at;
    }
    // Stops the prize where it is, moves it to a point and taps it there.
    void catchPrizeAt(engine::MenuItemSprite* prize, const engine::Vec2& at) {
        prize->stopAllActions();
        prize->setPosition(at);
        const engine::Size& size = prize->getContentSize();
        touchBegin(0, prize->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        touchEnd(0);
    }

    // The sprites of a parent showing a frame whose name starts so, in the order added.
    static std::vector<engine::Sprite*> spritesOf(engine::Node* parent, const std::string& framePrefix, int z) {
        std::vector<engine::Sprite*> out;
        for (engine::Node* child : parent->getChildren())
            if (child->getZOrder() == z && textureOf(child).rfind("frame:" + framePrefix, 0) == 0)
                out.push_back(static_cast<engine::Sprite*>(child));
        return out;
    }
    static engine::Vec2 truncated(const engine::Vec2& p) {
        return engine::Vec2(static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y)));
    }

    struct ShownSticker {
        std::string picture;
        engine::Vec2 at;
    };
    // The stickers shown are the board's, in its order, each its number's picture at its point
    // cut to whole units and at the scale given; the latest ones are these.
    static void expectShowsBoard(const StickerBoard& board, const std::vector<engine::Sprite*>& shown,
                                 const std::string& picturePrefix, float scale,
                                 const std::vector<ShownSticker>& latest) {
        const auto& records = board.records();
        ASSERT_EQ(shown.size(), records.size());
        ASSERT_GE(shown.size(), latest.size());
        for (size_t i = 0; i < records.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(textureOf(shown[i]), picturePrefix + std::to_string(records[i]->getStamp()) + ".png");
            EXPECT_EQ(shown[i]->getPosition(), truncated(records[i]->getPoint()));
            EXPECT_FLOAT_EQ(shown[i]->getScale(), scale);
        }
        const size_t first = shown.size() - latest.size();
        for (size_t i = 0; i < latest.size(); ++i) {
            EXPECT_EQ(textureOf(shown[first + i]), latest[i].picture);
            EXPECT_EQ(shown[first + i]->getPosition(), latest[i].at);
        }
    }

    // Fills a board with stickers of its own, as earlier visits would have.
    static void fillBoard(StickerBoard& board, int stickers) {
        for (int n = 0; n < stickers; ++n)
            board.add(StickerRecord::make<StickerRecord>(engine::Vec2(100.0f + 50 * n, 200), 7 + n));
    }

    // Only a new process can show its first reward: in one of its own, the other sets' boards
    // are filled, the reward is shown, and it must show no sticker.
    void expectFirstRewardEmpty(const std::vector<StickerBoard*>& others,
                                const std::function<bool()>& showAndFindNoSticker) {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_EXIT(
            {
                for (StickerBoard* board : others) fillBoard(*board, 3);
                std::_Exit(showAndFindNoSticker() ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }

    size_t nodeCount() const { return findAll<engine::Node>().size(); }

    // Leaves the shown reward untouched for an hour: it never holds more than it did in its
    // first half minute, nor more than three prizes.
    void expectSmallForAnHour() {
        size_t most = 0;
        for (int frame = 0; frame < 30 * 60; ++frame, frames(1)) most = std::max(most, nodeCount());
        for (int frame = 0; frame < 3600 * 60; frame += 30, frames(30)) {
            ASSERT_LE(nodeCount(), most) << "after " << frame / 60 << " s";
            ASSERT_LE(prizes().size(), 3u);
        }
    }
};

// The flying reward of one set, which goes on to the set's play scene.
template <class Screen, class PlayScreen>
class FlyingRewardHarness : public StickerRewardHarness {
protected:
    Screen* showReward(const PrizeDraws& draws = {}) {
        boardBefore = Screen::board().size();
        return reward = showScripted<Screen>(&Screen::scene, draws);
    }
    std::vector<engine::Sprite*> stickers() const { return spritesOf(reward, "rw", FlyingGiftReward::kStickerZ); }

    // On a reward just shown with two prizes scripted: catches the second in flight, then the
    // first where it landed, 2 s later; the reward goes on exactly 5 s after the first catch,
    // and only then.
    void expectOneWayOnAfterTwoCatches() {
        seconds(6);
        std::vector<engine::MenuItemSprite*> launched = prizes();
        ASSERT_EQ(launched.size(), 2u) << "the first landed, the second flying";
        catchPrize(launched[1]);
        seconds(2);
        catchPrize(launched[0]);
        frames(5 * 60 - 2 * 60 - 1);  // 300 frames since the first catch
        EXPECT_EQ(only<Screen>(), reward);
        frames(1);  // the scene asked for in frame 300 is shown
        expectOnlyPlayScene();
    }

    // The first reward of a process shows an empty board, whatever the others hold.
    void expectFirstRewardEmpty(const std::vector<StickerBoard*>& others) {
        StickerRewardHarness::expectFirstRewardEmpty(others, [this] {
            showReward();
            return reward && stickers().empty() && Screen::board().size() == 0;
        });
    }

    // A new play scene of the set is running, and it stays: nothing replaces it again.
    void expectOnlyPlayScene() {
        EXPECT_EQ(findAll<Screen>().size(), 0u);
        PlayScreen* play = only<PlayScreen>();
        ASSERT_NE(play, nullptr);
        seconds(6);
        EXPECT_EQ(only<PlayScreen>(), play);
    }

    Screen* reward = nullptr;
    size_t boardBefore = 0;
};

}  // namespace testing_support
