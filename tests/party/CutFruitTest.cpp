#include <algorithm>
#include <string>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/party/games/Talo_Game_Cut_Fruit.h"
#include "PartyGameHarness.h"

namespace {

using engine::Sprite;
using engine::Vec2;
using Game = Talo_Game_Cut_Fruit;

class CutFruit : public testing_support::PartyGameHarness {
protected:
    void SetUp() override {
        PartyGameHarness::SetUp();
        numberedPictures("fr", 1, 7, ".png", engine::Size(100, 100));
        numberedPictures("frc", 1, 7, ".png", engine::Size(50, 100));
        for (const char* colour : {"red", "green", "purple", "pink", "orange"})
            pictures({std::string("Talo_bubble-") + colour + ".png"}, engine::Size(20, 20));
    }
    void press(Game* game, const Vec2& p) { touchBegin(0, game->convertToWorldSpace(p)); }
    void drag(Game* game, const Vec2& p) { touchMove(0, game->convertToWorldSpace(p)); }
    // A touch down and up at once on the fruit, where it is now.
    void touchFruit(Game* game, Sprite* fruit) {
        const Vec2 at = fruit->getPosition();
        press(game, at);
        touchEnd(0);
    }
    static std::vector<Sprite*> withPicture(Game* game, const std::string& picture) {
        std::vector<Sprite*> out;
        for (engine::Node* child : game->getChildren())
            if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && pictureOf(sprite) == picture)
                out.push_back(sprite);
        return out;
    }
    static std::vector<engine::ParticleSystem*> bursts(Game* game) {
        std::vector<engine::ParticleSystem*> out;
        for (engine::Node* child : game->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) out.push_back(p);
        return out;
    }
};

// One throw's five draws and what they make.
struct Throw {
    uint32_t r, s, sign, spread, t;
    int kind;
    float m;  // the spread, negative to the right
};

std::vector<uint32_t> drawsOf(const Throw& t) { return {t.r, t.s, t.sign, t.spread, t.t}; }

// The asked kind is 3 (the game's first draw is 2).
const Throw kThrows[] = {
    {0, 5, 1, 400, 100, 3, 300},    // r 0: the asked kind, whatever s is; odd sign: thrown from the left
    {1, 10, 2, 100, 0, 4, -75},     // s % 7 + 1; even sign: from the right
    {2, 2, 3, 1152 + 10, 0, 3, 7},  // s % 7 + 1 may be the asked kind; the spread modulo W, cut
    {4, 6, 4, 0, 700, 7, 0},        // no spread: straight up, turning clockwise
};

// Throws come on the whole seconds after the show and the children's blinks, which draw too,
// 0.4 s past them; a throw's draws are scripted half a second before it, where nothing else
// draws before the throw.
class CutFruitThrows : public CutFruit {
protected:
    void scriptNow(const std::vector<uint32_t>& draws) {
        engine::Random::clearScripts();
        engine::Random::scriptArc4(draws);
    }
    // Runs the clock up to the frame that throws the next fruit (at once when it has come).
    Sprite* nextThrow(Game* game, Sprite* last) {
        for (int i = 0; i < 90 && game->getFruits().back().get() == last; ++i) listen(kFrame);
        return game->getFruits().back().get();
    }
};

TEST_F(CutFruitThrows, EachThrowTakesItsKindSideAndHeightFromItsDrawsTheFirstAtOnceThenEverySecond) {
    std::vector<uint32_t> first = {2};
    for (uint32_t d : drawsOf(kThrows[0])) first.push_back(d);
    Game* game = play<Game>(first);
    EXPECT_EQ(game->getKind(), 3);
    const float w = game->visibleSize().width;
    const float h = game->visibleSize().height;
    ASSERT_EQ(game->getFruits().size(), 1u);
    Sprite* fruit = game->getFruits()[0].get();
    for (size_t i = 0; i < std::size(kThrows); ++i) {
        SCOPED_TRACE(i);
        const Throw& t = kThrows[i];
        fruit = nextThrow(game, i == 0 ? nullptr : fruit);
        engine::RefPtr<Sprite> held(fruit);
        EXPECT_EQ(fruit->getTag(), t.kind);
        EXPECT_EQ(pictureOf(fruit), "fr" + std::to_string(t.kind) + ".png");
        EXPECT_EQ(fruit->getZOrder(), Game::kFruitZ);
        listen(0.5);
        if (i + 1 < std::size(kThrows)) scriptNow(drawsOf(kThrows[i + 1]));
        // At half its flight a fruit is at the top of its jump, half its way across, half turned.
        listen(0.5);
        EXPECT_NEAR(fruit->getPositionX(), w / 2 - t.m + 0.75f * t.m, 4);
        EXPECT_NEAR(fruit->getPositionY(), -100 + h / 2 + 0.65f * static_cast<float>(t.t % 640), 1);
        EXPECT_NEAR(fruit->getRotation(), t.m >= 0 ? 180 : -180, 3.5);
        EXPECT_EQ(engine::Random::scriptedArc4Remaining(), 0u);
    }
}

TEST_F(CutFruit, TheQuestionNamesTheKindInEnglishAfterTheQuestionAndIsOneSoundElsewhere) {
    Game* game = play<Game>({3});
    ASSERT_EQ(questionLabels().size(), 1u);
    EXPECT_EQ(questionLabels()[0]->getString(), "Can you slice all the watermelons?");
    listen(2.5);
    tapWhileListening(overlay()->getSpeakerButton());
    listen(2);
    expectHeard({{"game17-part1.mp3", 0.5}, {"fruits4.mp3", 2.3}, {"game17-part1.mp3", 2.5}, {"fruits4.mp3", 4.3}});
    (void)game;

    speak("fr");
    play<Game>({6});
    listen(2.5);
    expectHeard({{"fr_slice_pineapples.mp3", 0.5}});
}

TEST_F(CutFruitThrows, ASwipeSlicesTheAskedFruitsItCrossesAndStrikesEveryOtherOneOnce) {
    // Kind 1; the first throw is asked, from the left; the second of kind 2, from the right.
    Game* game = play<Game>({0, 0, 0, 1, 400, 0});
    listen(0.5);
    scriptNow({1, 1, 2, 600, 0});
    listen(1);
    ASSERT_EQ(game->getFruits().size(), 2u);
    // Held, so the sliced fruit can still be asked whether it left the game.
    const engine::RefPtr<Sprite> asked = game->getFruits()[0];
    const engine::RefPtr<Sprite> other = game->getFruits()[1];
    ASSERT_EQ(other->getTag(), 2);
    const Vec2 askedAt = asked->getPosition();
    const Vec2 otherAt = other->getPosition();
    ASSERT_FALSE(asked->getBoundingBox().intersectsRect(other->getBoundingBox()));

    // The correction's voice, the cut sound, the praise's voice.
    scriptNow({0, 1, 0});
    startListening();
    press(game, otherAt);
    drag(game, askedAt);
    drag(game, otherAt);
    touchEnd(0);
    expectHeard({{"correction", 0}, {"cut1.mp3", 0}, {"praise", 0}});
    EXPECT_EQ(game->getCutCount(), 1);
    EXPECT_TRUE(game->getFruits().empty());
    // The struck fruit flies on; the sliced one is gone, its halves in its place, and bubbles.
    EXPECT_EQ(other->getParent(), game);
    EXPECT_EQ(asked->getParent(), nullptr);
    const std::vector<Sprite*> halves = withPicture(game, "frc1.png");
    ASSERT_EQ(halves.size(), 2u);
    for (Sprite* half : halves) EXPECT_EQ(half->getPosition(), askedAt);
    const std::vector<engine::ParticleSystem*> burst = bursts(game);
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_EQ(burst[0]->getPosition(), askedAt);
    ASSERT_NE(burst[0]->getTexture(), nullptr);
    EXPECT_EQ(burst[0]->getTexture()->getName(), "Talo_bubble-red.png");
    for (const engine::Color4F& c : {burst[0]->getStartColor(), burst[0]->getEndColor()})
        EXPECT_TRUE(c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1);

    // The halves fall to either side and are gone once their turn ends.
    listen(1);
    EXPECT_NEAR(halves[0]->getPositionX(), askedAt.x - 250, 1);
    EXPECT_NEAR(halves[1]->getPositionX(), askedAt.x + 250, 1);
    listen(1.1);
    EXPECT_TRUE(withPicture(game, "frc1.png").empty());
}

TEST_F(CutFruitThrows, SlicesOneToFourPraiseTheFifthWinsAtOnceAndEndsTheThrowsAndTheTouches) {
    // Kind 1. Throws 0 to 3 and 5 are of kind 1 and each is sliced half a second after it;
    // throw 4 is of kind 2 and is left flying.
    const std::vector<uint32_t> asked = {0, 0, 1, 200, 0};
    std::vector<uint32_t> first = {0};
    first.insert(first.end(), asked.begin(), asked.end());
    Game* game = play<Game>(first);
    for (int i = 0; i < 4; ++i) {
        listen(0.5);
        // The cut sound and the praise's voice, then the next throw.
        scriptNow({0, 0});
        startListening();
        touchFruit(game, game->getFruits().back().get());
        expectHeard({{"cut0.mp3", 0}, {"praise", 0}});
        scriptNow(i < 3 ? asked : std::vector<uint32_t>{1, 1, 2, 200, 0});
        listen(0.5);
    }
    listen(0.5);
    scriptNow(asked);
    listen(1);
    ASSERT_EQ(game->getFruits().size(), 2u);
    const engine::RefPtr<Sprite> left = game->getFruits()[0];
    const engine::RefPtr<Sprite> fifth = game->getFruits()[1];
    EXPECT_EQ(left->getTag(), 2);
    const Vec2 leftAt = left->getPosition();
    scriptNow({1});
    startListening();
    touchFruit(game, fifth.get());
    expectHeard({{"cut1.mp3", 0}, {"magic.mp3", 0}});
    EXPECT_TRUE(game->isAnswered());
    EXPECT_EQ(game->getCutCount(), 5);
    EXPECT_TRUE(game->getFruits().empty());
    EXPECT_TRUE(pending(&GameOverlay::finalAnswer));
    ASSERT_EQ(stars().size(), 1u);
    EXPECT_EQ(stars()[0]->getPosition(), fifth->getPosition());

    listen(0.25);
    EXPECT_FLOAT_EQ(left->getScale(), 0);
    EXPECT_FLOAT_EQ(fifth->getScale(), 0);
    // No fruit is thrown any more, and a touch where the other fruit was changes nothing.
    press(game, leftAt);
    touchEnd(0);
    listen(0.5);
    for (const Heard& h : heard) EXPECT_NE(h.sound, "correction");
    listen(2);
    for (int kind = 1; kind <= 7; ++kind) EXPECT_TRUE(withPicture(game, "fr" + std::to_string(kind) + ".png").empty());
    EXPECT_EQ(game->getCutCount(), 5);
}

TEST_F(CutFruit, TenMinutesOfThrowsWithoutASliceKeepTheLayerSmall) {
    Game* game = play<Game>({0});
    size_t most = 0;
    for (int second = 0; second < 600; ++second) {
        seconds(1);
        most = std::max(most, game->getChildrenCount());
    }
    // The background and at most three fruits in flight.
    EXPECT_LE(most, 5u);
    EXPECT_LE(game->getFruits().size(), 3u);
}

}  // namespace
