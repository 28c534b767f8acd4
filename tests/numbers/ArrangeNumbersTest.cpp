/*
 * Plays the three ordering games, ids 2, 11 and 12, on scripted random draws and checks the deal,
 * the release of a card in right and wrong places, the closing count and a cancelled drag. The
 * first draw goes into choosing the line and the later ones choose places for the loose cards, so
 * a script fixes the whole layout. A right drop takes the front entry off the slots and adds the
 * card to the chain, which makes the front slot the only place where the next card is accepted.
 * Sounds, logs and positions are checked at set moments after a touch, so the order of touches,
 * waits and checks matters.
 */
#include <set>
#include <string>
#include <vector>

#include "NumbersGameHarness.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/numbers/ArrangeNumbersGame.h"
#include "sets/numbers/games/Sulo_Game_Arrange_Numbers.h"
#include "sets/numbers/games/Sulo_Game_Arrange_Small_Big.h"
#include "sets/numbers/games/Sulo_Game_Arrange_Small_Big_2.h"

namespace {

using engine::Random;
using engine::Vec2;

constexpr engine::Size kCardSize{140, 140};
constexpr engine::Size kPictureSize{200, 100};

std::vector<int> tagsOf(const std::vector<engine::RefPtr<engine::Sprite>>& sprites) {
    std::vector<int> tags;
    for (const auto& sprite : sprites) tags.push_back(sprite->getTag());
    return tags;
}

class ArrangeNumbers : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        engine::TextureCache& cache = engine::TextureCache::shared();
        // 29 is the highest number dealt, the end of game 2's line at level 1 when the bit is 1.
        for (int n = 1; n <= 29; ++n) cache.addVirtual("sq" + std::to_string(n) + ".png", kCardSize);
        cache.addVirtual("sq-empty.png", kCardSize);
        for (const char* picture : {"an2.png", "an3.png", "an4.png"}) cache.addVirtual(picture, kPictureSize);
    }

    // Game 2, 11 or 12 at a level.
    ArrangeNumbersGame* playId(int id, const std::vector<uint32_t>& draws, int level = 0) {
        store().setInt("Sulo_Difficulty", level);
        switch (id) {
            case Sulo_Game_Arrange_Numbers::kGameId: return play<Sulo_Game_Arrange_Numbers>(draws);
            case Sulo_Game_Arrange_Small_Big::kGameId: return play<Sulo_Game_Arrange_Small_Big>(draws);
            case Sulo_Game_Arrange_Small_Big_2::kGameId: return play<Sulo_Game_Arrange_Small_Big_2>(draws);
        }
        ADD_FAILURE() << "no ordering game " << id;
        return nullptr;
    }
    ArrangeNumbersGame* settled(int id, const std::vector<uint32_t>& draws, int level = 0) {
        ArrangeNumbersGame* game = playId(id, draws, level);
        settle();
        return game;
    }

    static engine::Sprite* cardShowing(const ArrangeNumbersGame* game, int n) {
        for (const auto& card : game->getCards())
            if (card->getTag() == n) return card.get();
        ADD_FAILURE() << "no card " << n;
        return nullptr;
    }

    // Every card into the next slot, the next number first.
    void fillLine(ArrangeNumbersGame* game) {
        // Ends because each right drop removes the front slot; the new front slot's tag then names
        // the card to drag next.
        while (!game->getSlots().empty()) {
            engine::Sprite* slot = game->getSlots().front().get();
            dropAt(cardShowing(game, slot->getTag()), slot->getPosition());
            frames(1);
        }
    }
};

// The places in draw order 0, 1, ...: each card takes the place of its own index.
std::vector<uint32_t> inOrder(uint32_t bit, int places) {
    // One draw for the bit and one for each loose card: inOrder(0, 8) gives 0, 0, 1, ... 7, nine
    // draws with no place drawn twice.
    std::vector<uint32_t> draws{bit};
    for (int i = 0; i < places; ++i) draws.push_back(static_cast<uint32_t>(i));
    return draws;
}

struct LineRow {
    int game;
    int level;
    // The first scripted draw. At level 1 it selects the tens: 0 gives a line in the teens, 1 a
    // line in the twenties.
    uint32_t bit;
    std::vector<int> line;
};

TEST_F(ArrangeNumbers, TheLineReadsByGameLevelAndRandomBitAndTheLooseCardsTakeOnePlaceEach) {
    const LineRow rows[] = {
        {2, 0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {2, 1, 0, {11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {2, 1, 1, {21, 22, 23, 24, 25, 26, 27, 28, 29}},
        {11, 0, 1, {2, 4, 6, 8}},
        {11, 1, 0, {12, 14, 16, 18}},
        {11, 1, 1, {22, 24, 26, 28}},
        {12, 0, 0, {1, 3, 5, 7}},
        {12, 1, 0, {11, 13, 15, 17}},
        {12, 1, 1, {21, 23, 25, 27}},
    };
    for (const LineRow& r : rows) {
        SCOPED_TRACE(std::to_string(r.game) + " level " + std::to_string(r.level) + " bit " + std::to_string(r.bit));
        // The first number of the line is laid out already, so nine numbers leave 8 loose cards
        // and four leave 3.
        const int loose = static_cast<int>(r.line.size()) - 1;
        // The first card takes the last place; the second draws it again and takes the first,
        // and the others follow in turn.
        std::vector<uint32_t> draws{r.bit, static_cast<uint32_t>(loose - 1), static_cast<uint32_t>(loose - 1)};
        // With 3 loose cards the script is bit, 2, 2, 0, 1: the cards land on places 2, 0 and 1,
        // and the second 2 is spent on the repeat.
        for (int i = 0; i < loose - 1; ++i) draws.push_back(static_cast<uint32_t>(i));
        ArrangeNumbersGame* game = playId(r.game, draws, r.level);
        // An empty script shows that a taken place costs exactly one more draw.
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        const bool eight = loose == 8;
        const float scale = eight ? 0.5f : 1;
        const float W = game->visibleSize().width, H = game->visibleSize().height;
        // Half-size cards are 70 wide and stand 80 apart, full ones are 140 wide and stand 160
        // apart. The last slot thus comes to W / 2 + 260 on the long line and W / 2 + 200 on the
        // short one.
        const Vec2 p(W / 2 + (eight ? -380 : -280), H / 2 + 75);

        EXPECT_EQ(game->startNumber(), r.line[0]);
        EXPECT_EQ(textureOf(game->getStartCard()), "sq" + std::to_string(r.line[0]) + ".png");
        EXPECT_EQ(game->getStartCard()->getPosition(), p);
        EXPECT_FLOAT_EQ(game->getStartCard()->getScale(), scale);
        EXPECT_EQ(tagsOf(game->getChain()), std::vector<int>{r.line[0]});
        const std::vector<int> rest(r.line.begin() + 1, r.line.end());
        EXPECT_EQ(tagsOf(game->getSlots()), rest);
        EXPECT_EQ(tagsOf(game->getCards()), rest);
        for (size_t i = 0; i < game->getSlots().size(); ++i) {
            engine::Sprite* slot = game->getSlots()[i].get();
            EXPECT_EQ(textureOf(slot), "sq-empty.png");
            EXPECT_EQ(slot->getPosition(), Vec2(p.x + (eight ? 80 : 160) * static_cast<float>(i + 1), p.y));
            EXPECT_EQ(slot->numberOfRunningActions(), i == 0 ? 1u : 0u);
        }

        std::vector<Vec2> places;
        if (eight) {
            // trunc keeps the x places on whole coordinates. The places are listed in draw order,
            // the upper row first, so index 7 is the right end of the lower row.
            const float g = std::trunc(W / 2 - 140);
            for (float y : {165.f, 80.f})
                for (float x : {0.f, 85.f, 170.f, 255.f}) places.emplace_back(g + x, y);
        } else {
            for (float x : {-180.f, 0.f, 180.f}) places.emplace_back(W / 2 + x, 165);
        }
        // A set drops repeats, so its size equals the number of places only if no two cards share
        // one.
        std::set<std::pair<float, float>> taken;
        for (size_t j = 0; j < game->getCards().size(); ++j) {
            engine::Sprite* card = game->getCards()[j].get();
            EXPECT_EQ(textureOf(card), "sq" + std::to_string(rest[j]) + ".png");
            EXPECT_FLOAT_EQ(card->getScale(), scale);
            taken.insert({card->getPositionX(), card->getPositionY()});
        }
        EXPECT_EQ(game->getCards()[0]->getPosition(), places[static_cast<size_t>(loose - 1)]);
        EXPECT_EQ(taken.size(), places.size());
        for (const Vec2& place : places) EXPECT_EQ(taken.count({place.x, place.y}), 1u);

        const std::string picture = r.game == 2 ? "an2.png" : r.game == 11 ? "an4.png" : "an3.png";
        engine::Sprite* small = game->getSmallPicture();
        engine::Sprite* large = game->getLargePicture();
        EXPECT_EQ(textureOf(small), picture);
        EXPECT_EQ(textureOf(large), picture);
        const float smallScale = eight ? 0.3f : 0.5f, gap = eight ? 40 : 75;
        EXPECT_FLOAT_EQ(small->getScale(), smallScale);
        // Sprites are placed by their centres, hence the half width. In game 2 this is 30 + 40 =
        // 70 left of the start card and 10 lower, in the others 50 + 75 = 125 left and level with
        // it.
        EXPECT_EQ(small->getPosition(), Vec2(p.x - smallScale * kPictureSize.width / 2 - gap, p.y - (eight ? 10 : 0)));
        EXPECT_FLOAT_EQ(large->getScale(), 0.8f);
        EXPECT_TRUE(large->isFlipX());
        EXPECT_FALSE(small->isFlipX());
        EXPECT_EQ(large->getPosition(),
                  Vec2(game->getSlots().back()->getPositionX() + 0.8f * kPictureSize.width / 2 + gap, p.y));
    }
}

struct DropRow {
    const char* what;
    int card;
    // The slot let go on, counted from the next one; −1 for a plain tap.
    int slot;
    bool right;
};

TEST_F(ArrangeNumbers, OnlyTheNextNumberOnTheNextSlotIsRightAndEveryOtherReleaseIsCorrected) {
    // Slot 0 wants number 2, so number 5 belongs to slot 3; dropping it there is still wrong while
    // 2 is missing.
    const DropRow rows[] = {
        {"the next number on the next slot", 2, 0, true},
        {"the next number on a later slot", 2, 2, false},
        {"another number on the next slot", 5, 0, false},
        {"another number on its own later slot", 5, 3, false},
        {"a plain tap", 2, -1, false},
    };
    for (const DropRow& r : rows) {
        SCOPED_TRACE(r.what);
        ArrangeNumbersGame* game = settled(2, inOrder(0, 8));
        engine::Sprite* card = cardShowing(game, r.card);
        const Vec2 start = card->getPosition();
        // Holding a reference keeps the slot alive after the game has removed it, so its parent
        // can still be read below.
        const engine::RefPtr<engine::Sprite> next = game->getSlots()[0];
        const Vec2 target = r.slot < 0 ? start : game->getSlots()[static_cast<size_t>(r.slot)]->getPosition();
        touchBegin(0, designToWindow(start));
        seconds(0.15);
        EXPECT_FLOAT_EQ(card->getScale(), 0.9f);
        touchMove(0, designToWindow(target));
        frames(1);
        touchEnd(0);
        frames(1);
        const std::string number = std::to_string(r.card) + ".mp3";
        if (r.right) {
            EXPECT_EQ(sounds(), (std::vector<std::string>{number, "magic.mp3", "click.mp3"}));
            EXPECT_EQ(card->getPosition(), next->getPosition());
            EXPECT_FLOAT_EQ(card->getScale(), 0.5f);
            EXPECT_EQ(next->getParent(), nullptr);
            ASSERT_EQ(stars().size(), 1u);
            EXPECT_EQ(tagsOf(game->getChain()), (std::vector<int>{1, 2}));
            EXPECT_EQ(game->getSlots()[0]->getTag(), 3);
            EXPECT_EQ(game->getSlots()[0]->numberOfRunningActions(), 1u);
            seconds(0.55);
            EXPECT_EQ(sounds().back(), "praise");
            EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
            continue;
        }
        EXPECT_EQ(sounds(), (std::vector<std::string>{number, "click.mp3"}));
        EXPECT_TRUE(stars().empty());
        // Still on its way back: a touch on it is claimed and takes nothing.
        seconds(0.1);
        if (r.slot >= 0) {
            const Vec2 between = card->getPosition();
            EXPECT_NE(between, start);
            touchBegin(0, designToWindow(between));
            frames(1);
            // The card must ignore this pull of 150 upwards and still arrive at its start on time.
            touchMove(0, designToWindow(between + Vec2(0, 150)));
            frames(1);
            touchEnd(0);
        }
        seconds(0.3);
        EXPECT_EQ(card->getPosition(), start);
        EXPECT_FLOAT_EQ(card->getScale(), 0.5f);
        seconds(0.2);
        EXPECT_EQ(sounds().back(), "correction");
        EXPECT_EQ(next->getParent(), game);
        EXPECT_EQ(tagsOf(game->getChain()), std::vector<int>{1});
    }
}

struct CountRow {
    int game;
    // Seconds after the last right drop at which each number of the line is spoken: one a second
    // for the nine of game 2, 1.25 seconds apart for the four of the others.
    std::vector<double> counts;
    double end;
    bool magicAtEnd;
    float smallEnd, largeEnd;
};

TEST_F(ArrangeNumbers, TheCompleteLineIsCountedAloudAndThePicturesMeetInTheMiddle) {
    const CountRow rows[] = {
        {2, {0.75, 1.75, 2.75, 3.75, 4.75, 5.75, 6.75, 7.75, 8.75}, 8.75, true, 0.5f, 1},
        {11, {0.75, 2, 3.25, 4.5}, 5, false, 0.5f, 0.8f},
        {12, {0.75, 2, 3.25, 4.5}, 5, false, 0.5f, 0.8f},
    };
    for (const CountRow& r : rows) {
        SCOPED_TRACE(r.game);
        ArrangeNumbersGame* game = settled(r.game, inOrder(0, static_cast<int>(r.counts.size()) - 1));
        // Read before the line is filled, since filling it empties the slots; the start number has
        // no slot and is put in front.
        std::vector<int> line = tagsOf(game->getSlots());
        line.insert(line.begin(), game->startNumber());
        fillLine(game);
        EXPECT_TRUE(game->isDone());
        const Vec2 walkTo(game->getLargePicture()->getPositionX() - 140, game->getLargePicture()->getPositionY());
        const Vec2 walkFrom = game->getSmallPicture()->getPosition();
        // Dragging the cards has already spoken their numbers, so the record is cleared to leave
        // only the count aloud.
        audio().clearRecord();
        logs().clear();

        // The small picture walks above every card towards the large one.
        EXPECT_GT(game->getSmallPicture()->getZOrder(), game->getChain().back()->getZOrder());
        // Half a second in, the small picture must be strictly between its start and a point 140
        // left of the large one.
        frames(30);
        const Vec2 walked = game->getSmallPicture()->getPosition();
        EXPECT_GT(walked.x, walkFrom.x);
        EXPECT_LT(walked.x, walkTo.x);
        // Touches are refused from now on.
        engine::Sprite* first = game->getChain()[1].get();
        const Vec2 firstAt = first->getPosition();
        dropAt(first, firstAt + Vec2(0, -200));
        EXPECT_EQ(first->getPosition(), firstAt);
        EXPECT_EQ(countOf("click.mp3"), 0u);

        // Frames since the last right drop, at 60 a second.
        int now = 35;
        // Adding a half rounds to the nearest frame: 0.75 seconds is frame 45, 3.25 seconds frame
        // 195.
        const auto frameOf = [](double s) { return static_cast<int>(s * 60 + 0.5); };
        for (size_t i = 0; i < r.counts.size(); ++i) {
            SCOPED_TRACE(i);
            // Each number gets a window of three frames either side. The first runs 45 - 3 - 35 =
            // 7 frames to frame 42, where it has not been said, then 6 more to frame 48, where it
            // has been said once.
            frames(frameOf(r.counts[i]) - 3 - now);
            EXPECT_EQ(countOf(std::to_string(line[i]) + ".mp3"), 0u);
            frames(6);
            now = frameOf(r.counts[i]) + 3;
            EXPECT_EQ(countOf(std::to_string(line[i]) + ".mp3"), 1u);
        }
        EXPECT_EQ(logs().count("COUNT : "), r.counts.size());
        EXPECT_EQ(logs().count("COUNT : 0"), 1u);
        // In game 2 the end falls in the window just passed. In the others it is frame 300, so 300
        // - 3 - 273 = 24 frames are run to stop just short of it.
        if (r.end > r.counts.back()) {
            frames(frameOf(r.end) - 3 - now);
            EXPECT_FALSE(pending(&GameOverlay::finalAnswer));
            EXPECT_EQ(game->getSmallPicture()->numberOfRunningActions(), 0u);
            frames(6);
        }
        EXPECT_TRUE(pending(&GameOverlay::finalAnswer));
        EXPECT_EQ(countOf("magic.mp3"), r.magicAtEnd ? 2u : 1u);
        // One for each right drop, and the last in the middle.
        ASSERT_EQ(stars().size(), r.counts.size());
        const float W = game->visibleSize().width, H = game->visibleSize().height;
        EXPECT_EQ(stars().back()->getPosition(), Vec2(W / 2, H / 2));
        EXPECT_EQ(game->getSmallPicture()->getPosition(), Vec2(W / 2 - 120, H / 2 - 35));
        EXPECT_EQ(game->getLargePicture()->getPosition(), Vec2(W / 2 + 120, H / 2));
        EXPECT_FLOAT_EQ(game->getSmallPicture()->getScale(), r.smallEnd);
        EXPECT_FLOAT_EQ(game->getLargePicture()->getScale(), r.largeEnd);
        EXPECT_EQ(game->getSmallPicture()->numberOfRunningActions(), 0u);
        for (const auto& card : game->getCards()) EXPECT_EQ(card->getParent(), nullptr);
        seconds(1);
        EXPECT_EQ(countOf("magic.mp3"), r.magicAtEnd ? 2u : 1u);
    }
}

TEST_F(ArrangeNumbers, ACancelledDragOverTheNextSlotGoesHomeUnjudged) {
    ArrangeNumbersGame* game = settled(2, inOrder(0, 8));
    // The spot chosen is the one where a release would be right, so an unchanged chain shows that
    // a cancelled touch is not judged as a drop.
    expectCancelledDragGoesHome(cardShowing(game, 2), game->getSlots()[0]->getPosition());
    EXPECT_EQ(tagsOf(game->getChain()), std::vector<int>{1});
}

}  // namespace
