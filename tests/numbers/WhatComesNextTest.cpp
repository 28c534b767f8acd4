/*
 * Checks two games in which a row of six pictures shows five and the player picks the sixth from
 * choices below it. The fixture registers pictures of known size, so the expected positions follow
 * by arithmetic, and start() scripts the random draws, plays a game and lets a second pass before
 * a test touches it. Tests then press, move and release a choice, and expectAnswered() or
 * expectSentBack() runs the clock on and checks the outcome. A stored flag picks the layout and
 * carries over from play to play within a test, so the order of table rows matters.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "sets/numbers/games/Sulo_Game_What_Comes_Next.h"
#include "sets/numbers/games/Sulo_Game_What_Comes_Next_2.h"
#include "NumbersGameHarness.h"

namespace {

using engine::Vec2;
using BigSmall = Sulo_Game_What_Comes_Next;
using Socks = Sulo_Game_What_Comes_Next_2;

// A small picture is the big one at half scale, 60 by 80. The row and choice coordinates expected
// below are worked out from these sizes and change with them.
const engine::Size kBig{120, 160};
const engine::Size kSock{100, 140};
const engine::Size kBox{100, 100};

// The bounding box takes the scale into account: a small picture centred at 380 reaches down 40 to
// 340, and a big one centred at 420 reaches down 80 to the same line.
float bottomOf(const engine::Node* node) { return node->getBoundingBox().minY(); }
std::string pictureOf(const engine::Sprite* sprite) { return sprite->getTexture()->getName(); }

class WhatComesNextGames : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        auto& cache = engine::TextureCache::shared();
        for (int n = 1; n <= 4; ++n) {
            cache.addVirtual("je" + std::to_string(n) + ".png", kBig);
            cache.addVirtual("sock" + std::to_string(n) + ".png", kSock);
        }
        cache.addVirtual("sq-empty-big.png", kBox);
    }
    // What the opening plays in the first second is dropped from the record, so later sound counts
    // start from zero and hold just what the touches caused.
    template <class Game>
    Game* start(const std::vector<uint32_t>& draws) {
        Game* game = play<Game>(draws);
        addBelow();
        seconds(1);
        audio().clearRecord();
        return game;
    }
    // The row's sizes as B (big) and S (small).
    static std::string shapeOf(const WhatComesNext* game) {
        std::string shape;
        // A scale other than exactly 1 reads as S, so the half size itself is pinned by the gap
        // checks and not by this string.
        for (engine::Sprite* item : game->getRow()) shape += item->getScale() == 1 ? 'B' : 'S';
        return shape;
    }
    // The hidden sixth picture takes over from both the box and the dragged piece. The count below
    // stays 0 through the drag and rises to 1 with the new press, so a finished game lets touches
    // through. The last check compares the whole list, so a loop has to clear chainCalls before
    // each round.
    void expectAnswered(WhatComesNext* game, DragPiece* dragged) {
        EXPECT_TRUE(game->isFinished());
        EXPECT_TRUE(game->getAnswerItem()->isVisible());
        EXPECT_FALSE(game->getBox()->isVisible());
        EXPECT_FALSE(dragged->isVisible());
        EXPECT_EQ(below->touches, 0);
        press(4, Vec2(100, 100));
        release(4);
        EXPECT_EQ(below->touches, 1);
        seconds(0.85 + 3.5 + 0.5);
        EXPECT_EQ(chainCalls, (std::vector<std::string>{"next 2"}));
    }
    // Praise is ruled out either way; corrected separates a wrong answer, with one correction
    // heard, from a touch that brings none. The sound record must be empty before the drag, as
    // start() leaves it, or an older correction would be counted too.
    void expectSentBack(DragPiece* piece, const Vec2& home, bool corrected) {
        seconds(0.5);
        EXPECT_EQ(piece->getPosition(), home);
        EXPECT_TRUE(piece->isVisible());
        const std::vector<std::string> heard = soundsInAnyLanguage();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "correction"), corrected ? 1 : 0);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "praise"), 0);
    }
};

// xs holds the six centres from left to right, the last being the box's column too. With a gap of
// 50, big to big steps 60 + 50 + 60 = 170 (136 to 306) and big to small 60 + 50 + 30 = 140 (306 to
// 446).
struct LayoutRow {
    bool kind;
    const char* shape;
    float gap;
    std::vector<float> xs;
};

TEST_F(WhatComesNextGames, BigAndSmallAlternateTheirTwoLayoutsEdgeToEdgeOnOneBaseLine) {
    // A fresh store plays B B S B B first.
    const LayoutRow rows[] = {
        {false, "BBSBBS", 50, {136, 306, 446, 586, 756, 896}},
        {true, "BSSBSS", 65, {171, 326, 451, 606, 761, 886}},
        {false, "BBSBBS", 50, {136, 306, 446, 586, 756, 896}},
    };
    // The raw draws are 0, 5 and 10, which give pictures 1, 2 and 3 by draw % 4 + 1.
    uint32_t draw = 0;
    for (const LayoutRow& r : rows) {
        SCOPED_TRACE(r.shape);
        BigSmall* game = start<BigSmall>({draw});
        EXPECT_EQ(game->getKind(), r.kind);
        // The game stores the opposite of the kind it has just played, which is how the next play
        // gets the other layout.
        EXPECT_EQ(store().getBool("game_what_comes"), !r.kind);
        EXPECT_EQ(game->getPicture(), static_cast<int>(draw % 4) + 1);
        EXPECT_EQ(shapeOf(game), r.shape);
        const auto& row = game->getRow();
        ASSERT_EQ(row.size(), 6u);
        for (size_t i = 0; i < row.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(pictureOf(row[i]), "je" + std::to_string(game->getPicture()) + ".png");
            EXPECT_FLOAT_EQ(row[i]->getPositionX(), r.xs[i]);
            EXPECT_FLOAT_EQ(bottomOf(row[i]), 340);
            // The sixth picture is in the row from the start but stays hidden until the question
            // is answered.
            EXPECT_EQ(row[i]->isVisible(), i < 5);
            if (i > 0) {
                EXPECT_FLOAT_EQ(row[i]->getBoundingBox().minX() - row[i - 1]->getBoundingBox().maxX(), r.gap);
            }
        }
        EXPECT_FLOAT_EQ(row[0]->getPositionY(), 420);
        engine::Sprite* box = game->getBox();
        EXPECT_EQ(pictureOf(box), "sq-empty-big.png");
        EXPECT_FLOAT_EQ(box->getPositionX(), r.xs[5]);
        EXPECT_FLOAT_EQ(bottomOf(box), 340);

        // The big choice first, the small one beside it on the same base line.
        ASSERT_EQ(game->pieces().size(), 2u);
        DragPiece* big = game->pieces()[0].get();
        DragPiece* small = game->pieces()[1].get();
        // Both choices stand on y 45: 125 - 80 for the big one and 85 - 40 for the small one.
        // Either layout ends in S, so the small choice carries the right tag each time.
        EXPECT_EQ(big->getPosition(), Vec2(476, 125));
        EXPECT_FLOAT_EQ(big->getScale(), 1);
        EXPECT_NE(big->getTag(), WhatComesNext::kRightTag);
        EXPECT_EQ(small->getPosition(), Vec2(646, 85));
        EXPECT_FLOAT_EQ(small->getScale(), 0.5f);
        EXPECT_EQ(small->getTag(), WhatComesNext::kRightTag);
        EXPECT_FLOAT_EQ(bottomOf(small), bottomOf(big));
        draw += 5;
    }
}

struct ReleaseRow {
    const char* what;
    const char* language;
    bool small;
    Vec2 to;  // from the choice's place; zero: a tap
};

TEST_F(WhatComesNextGames, TheSmallChoiceAnswersWhereverItIsLetGoAndTheBigOneGoesBack) {
    // The box drops aim at one point: 646 + 240 and 476 + 410 are both 886, and 85 + 305 and 125 +
    // 265 are both 390. The box is centred at x 896 or 886 by kind and is 100 wide, so the point
    // lies on it in either layout.
    const ReleaseRow rows[] = {
        {"small dropped on the box", "en", true, {240, 305}},
        {"small dropped far off", "en", true, {-500, 200}},
        {"small tapped", "en", true, {0, 0}},
        {"small outside English", "fr", true, {240, 305}},
        {"big dropped on the box", "en", false, {410, 265}},
        {"big tapped", "en", false, {0, 0}},
        {"big outside English", "fr", false, {410, 265}},
    };
    for (const ReleaseRow& r : rows) {
        SCOPED_TRACE(r.what);
        speak(r.language);
        chainCalls.clear();
        BigSmall* game = start<BigSmall>({0});
        DragPiece* choice = game->pieces()[r.small ? 1 : 0].get();
        const Vec2 home = choice->getPosition();
        press(1, home);
        // The tap rows send no move at all, just a press and a release on one spot.
        if (r.to != Vec2()) moveTo(1, home + r.to);
        release(1);
        const bool english = std::string(r.language) == "en";
        if (r.small) {
            EXPECT_TRUE(pending(&GameOverlay::rightAnswer));
            // The size word is expected in English alone; the click, the star and the praise come
            // in French as well.
            EXPECT_EQ(countOf("small.mp3"), english ? 1u : 0u);
            EXPECT_EQ(countOf("click.mp3"), 1u);
            EXPECT_EQ(stars().size(), 1u);
            seconds(0.5);
            const std::vector<std::string> heard = soundsInAnyLanguage();
            EXPECT_EQ(std::count(heard.begin(), heard.end(), "praise"), 1);
            expectAnswered(game, choice);
        } else {
            EXPECT_TRUE(pending(&GameOverlay::wrongAnswer));
            EXPECT_EQ(countOf("big.mp3"), english ? 1u : 0u);
            EXPECT_EQ(countOf("small.mp3"), 0u);
            expectSentBack(choice, home, true);
            EXPECT_FALSE(game->isFinished());
            EXPECT_TRUE(game->getBox()->isVisible());
        }
    }
}

TEST_F(WhatComesNextGames, TheSocksAlternateTheirLinesAndTheThirdKindNeverHangsOnIt) {
    // A = 2, B = 3 (a second 2 drawn again), C = 1 (a 3 and a 2 drawn again); then the places
    // 2, 0 (a second 2 drawn again), 1.
    const std::vector<uint32_t> draws = {1, 1, 2, 2, 1, 0, 2, 2, 0, 1};
    struct Row {
        bool kind;
        std::vector<int> line;
        int answer;
    };
    // With A = 2 and B = 3 the first line runs A A B A A B and lacks B; the second runs A B A A B
    // A and lacks A. The draws are the same for both, so the stored flag alone makes the
    // difference.
    const Row rows[] = {{false, {2, 2, 3, 2, 2, 3}, 3}, {true, {2, 3, 2, 2, 3, 2}, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        Socks* game = start<Socks>(draws);
        EXPECT_EQ(engine::Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(game->getKind(), r.kind);
        EXPECT_EQ(game->getSocks(), (std::vector<int>{2, 3, 1}));
        const auto& row = game->getRow();
        ASSERT_EQ(row.size(), 6u);
        for (size_t k = 0; k < 6; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(pictureOf(row[k]), "sock" + std::to_string(r.line[k]) + ".png");
            EXPECT_EQ(row[k]->getPosition(), Vec2(186 + 150.0f * k, 420));
            EXPECT_FLOAT_EQ(row[k]->getScale(), 1);
            EXPECT_EQ(row[k]->isVisible(), k < 5);
        }
        EXPECT_FLOAT_EQ(game->getBox()->getPositionX(), 936);
        EXPECT_FLOAT_EQ(bottomOf(game->getBox()), bottomOf(row[0]));

        // Place p stands at x 376 + 200 * p, so the drawn places 2, 0 and 1 put the first sock at
        // 776.
        const Vec2 places[] = {{776, 130}, {376, 130}, {576, 130}};
        ASSERT_EQ(game->pieces().size(), 3u);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            DragPiece* sock = game->pieces()[static_cast<size_t>(i)].get();
            EXPECT_EQ(pictureOf(sock), "sock" + std::to_string(game->getSocks()[i]) + ".png");
            EXPECT_EQ(sock->getPosition(), places[i]);
            EXPECT_EQ(sock->getTag() == WhatComesNext::kRightTag, game->getSocks()[i] == r.answer);
        }
    }
}

TEST_F(WhatComesNextGames, StuckStreamsStillGiveThreeDifferentSocksInThreePlaces) {
    // Drawing again from a stream of one value can't bring a different one, so the game has to
    // reach three kinds and three places without help from the draws. The sets drop duplicates, so
    // a size of 3 shows that the values differ.
    for (uint32_t stuck : {0u, 3u}) {
        SCOPED_TRACE(stuck);
        Socks* game = start<Socks>(std::vector<uint32_t>(3000, stuck));
        const std::set<int> socks(game->getSocks().begin(), game->getSocks().end());
        EXPECT_EQ(socks.size(), 3u);
        std::set<float> places;
        for (const auto& sock : game->pieces()) places.insert(sock->getPositionX());
        EXPECT_EQ(places.size(), 3u);
        for (size_t k = 0; k < 5; ++k)
            EXPECT_NE(pictureOf(game->getRow()[k]), "sock" + std::to_string(game->getSocks()[2]) + ".png");
    }
}

TEST_F(WhatComesNextGames, OnlyTheNextSockOnTheBoxOrTappedAnswersAndOnlyADragAwayIsCorrected) {
    // right and corrected are separate because both can be false: tapping another sock clicks and
    // sends it home without a correction.
    struct Row {
        const char* what;
        bool next;
        bool onBox;
        bool tap;
        bool right;
        bool corrected;
    };
    const Row rows[] = {
        {"next on the box", true, true, false, true, false},
        {"next tapped", true, false, true, true, false},
        {"next dropped away", true, false, false, false, true},
        {"other on the box", false, true, false, false, true},
        {"other tapped", false, false, true, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        chainCalls.clear();
        Socks* game = start<Socks>({1, 2, 0, 0, 1, 2});
        DragPiece* sock = nullptr;
        // There is no break, so the last match counts. For the "other" rows that is the third
        // sock, the kind that is in neither line.
        for (const auto& piece : game->pieces())
            if ((piece->getTag() == WhatComesNext::kRightTag) == r.next) sock = piece.get();
        ASSERT_NE(sock, nullptr);
        const Vec2 home = sock->getPosition();
        press(1, home);
        if (r.onBox)
            moveTo(1, game->getAnswerItem()->getPosition() + Vec2(-30, 20));
        else if (r.tap)
            moveTo(1, home + Vec2(12, -15));
        else
            moveTo(1, Vec2(576, 330));
        release(1);
        EXPECT_EQ(countOf("click.mp3"), 1u);
        if (r.right) {
            EXPECT_EQ(countOf("praise"), 1u);
            EXPECT_EQ(stars().size(), 1u);
            expectAnswered(game, sock);
        } else {
            expectSentBack(sock, home, r.corrected);
            EXPECT_FALSE(game->isFinished());
            EXPECT_FALSE(game->getAnswerItem()->isVisible());
        }
    }
}

TEST_F(WhatComesNextGames, AChoiceGrowsByATenthOfItsOwnScaleAndACancelSendsItHomeAtThatScale) {
    for (int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        BigSmall* game = start<BigSmall>({0});
        DragPiece* piece = game->pieces()[static_cast<size_t>(choice)].get();
        const float own = piece->getScale();
        const Vec2 home = piece->getPosition();
        press(1, home);
        seconds(0.2);
        // The growth is relative: the big choice goes from 1 to 1.1 and the small one from 0.5 to
        // 0.55.
        EXPECT_FLOAT_EQ(piece->getScale(), own * 1.1f);
        moveTo(1, game->getBox()->getPosition());
        touchCancel(1);
        expectSentBack(piece, home, false);
        EXPECT_FLOAT_EQ(piece->getScale(), own);
        EXPECT_FALSE(game->isFinished());
    }
}

TEST_F(WhatComesNextGames, ACancelledDragGoesHomeAndJudgesNothing) {
    Socks* game = start<Socks>({1, 2, 0, 0, 1, 2});
    for (const auto& piece : game->pieces()) {
        // The right sock is the telling case: released over this place it would win, so a cancel
        // that judged the drop would show here.
        if (piece->getTag() != WhatComesNext::kRightTag) continue;
        const Vec2 home = piece->getPosition();
        press(1, home);
        moveTo(1, game->getAnswerItem()->getPosition());
        touchCancel(1);
        expectSentBack(piece.get(), home, false);
        EXPECT_FALSE(game->isFinished());
    }
}

}  // namespace
