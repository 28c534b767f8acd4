/*
 * Plays the spelling game as a real scene, with scripted random draws and touches, and checks what
 * can be seen and heard. The draws must be scripted before the scene is shown, because the word
 * and the tile spots are drawn while it is dealt. After that a test drags tiles by their centres
 * and compares positions, opacities, sounds and logs. The helpers reach the word and the tiles
 * through the fixture's game pointer, which is fetched again with each new scene. Sounds gather in
 * one shared record, so tests clear it ahead of the step whose sounds they count.
 */
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "GameFrameHarness.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "sets/letters/GameSpelling.h"
#include "sets/letters/Vesk_Cat.h"

namespace {

using engine::Random;
using engine::Vec2;

// It holds a French entry alone; the English title that the question test expects does not stand
// in this table.
constexpr const char* kSpellingTable = R"({
  "solve_spelling_puzzle": {"fr": "Resous ce puzzle !"}
})";

// These are draws that pick a word, counted from zero. Picture and sound files count from one, so
// egg, drawn as 4, is spoken by flash5.mp3, and vegetables, drawn as 21, shows Vesk_obj-22.png.
constexpr uint32_t kEgg = 4;
constexpr uint32_t kBanana = 1;
constexpr uint32_t kVegetables = 21;

class Spelling : public testing_support::LettersGameHarness {
protected:
    void SetUp() override {
        LettersGameHarness::SetUp();
        testing_support::writeFile(assets / "vesk.j", kSpellingTable);
        useLanguage("en");
        // Capitals are the setting for the tests here; the deal test sets it again for each of its
        // two rounds.
        store().setBool("isCaps", true);
        for (const char* name : {"cat_good_not_done", "cat_wrong", "cat_good_done"}) addAnimation(name, 2, 0.1f);
    }

    // The word's draw, then one tile spot per letter.
    GameSpelling* start(const std::vector<uint32_t>& draws) {
        // The script has to be in place before the scene is shown, since the deal uses up the
        // draws in order: first the word, then the spots.
        Random::scriptArc4(draws);
        show(GameSpelling::scene());
        game = only<GameSpelling>();
        seconds(3.1);  // past the question and, in English, the word after it
        // Sounds of the opening are dropped here, so a test counts from its first touch on.
        audio().clearRecord();
        return game;
    }
    // "egg" with e at spot 0, the first g at spot 1, the second at spot 2.
    GameSpelling* startEgg() { return start({kEgg, 0, 1, 2}); }

    // Centre of slot i in a row centred on a screen 1152 wide, with 90 between neighbours. For
    // "egg" the row spans 180, so it starts at (1152 - 180) / 2 = 486 and the slots lie at 486,
    // 576 and 666. It is plain arithmetic, so an index one past the word is allowed too.
    Vec2 slotAt(int i) const {
        const int n = static_cast<int>(game->getWord().size());
        return Vec2(static_cast<int>((1152 - (90 * n - 90)) * 0.5f) + 90.0f * i, 490);
    }
    // Tiles are kept in the order of the word's letters, not of their spots, so i is a letter
    // index. at() throws if i is past the word.
    engine::Sprite* tile(int i) const { return game->getTiles().at(i); }
    // Carries tile i so that its centre ends at the point, and lets the slide end.
    void carry(int i, const Vec2& to) {
        // The finger goes down on the tile's centre, and the tile follows the finger's moves, so
        // the centre ends where the finger does.
        const Vec2 from = tile(i)->getPosition();
        drag(from, to, 0.2);
        frames(2);
    }
    // Long enough for a dropped tile to reach its slot or its home and to be back at its normal
    // size.
    void settle() { seconds(0.3); }
    size_t playedStartingWith(const std::string& prefix) {
        size_t n = 0;
        // rfind from position 0 can match at the very start alone, which makes it a prefix test.
        // Praise and scolding sounds are counted by prefix, so it does not matter which one of
        // them was chosen.
        for (const std::string& name : effects()) n += name.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    bool played(const std::string& name) {
        // The list gets a name so that both iterators below come from the same vector.
        const std::vector<std::string> all = effects();
        return std::find(all.begin(), all.end(), name) != all.end();
    }

    // Points into the scene shown last and is not owned here. Showing another scene makes it
    // stale, so a test that shows one by itself must set it again.
    GameSpelling* game = nullptr;
};

TEST_F(Spelling, TheWordIsDealtAsSlotsInARowAndTilesOnFreeSpots) {
    for (bool caps : {true, false}) {
        SCOPED_TRACE(caps);
        store().setBool("isCaps", caps);
        // Draws left over from the round before would otherwise come ahead of this round's word.
        Random::clearScripts();
        // Spots already taken come up again and are drawn past.
        start({kVegetables, 3, 3, 0, 9, 0, 9, 5, 1, 1, 2, 4, 6, 2, 7, 8});
        // Nothing left over shows that each repeated spot cost exactly one draw: 15 draws for 10
        // letters, 5 of them repeats.
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        EXPECT_EQ(game->getWord(), "vegetables");
        EXPECT_EQ(game->getWordIndex(), 21);

        engine::Sprite* picture = game->getPicture();
        EXPECT_EQ(textureOf(picture), "Vesk_obj-22.png");
        EXPECT_EQ(picture->getPosition(), Vec2(576, 57));
        EXPECT_EQ(picture->numberOfRunningActions(), 1u);

        // The scripted spots without their repeats, in order: 3, (3), 0, 9, (0), (9), 5, 1, (1),
        // 2, 4, 6, (2), 7, 8. The letter at index i gets the spot at index i.
        const std::vector<int> spots = {3, 0, 9, 5, 1, 2, 4, 6, 7, 8};
        std::vector<engine::Sprite*> slots = game->getEmptySlots(), tiles = game->getTiles();
        ASSERT_EQ(slots.size(), 10u);
        ASSERT_EQ(tiles.size(), 10u);
        std::set<std::pair<float, float>> used;
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            // Tags and picture numbers both count the alphabet from 1, so the v of "vegetables" is
            // 22. A tile and a slot belong together when their tags are equal.
            const int n = game->getWord()[i] - 'a' + 1;
            EXPECT_EQ(slots[i]->getPosition(), Vec2(171 + 90.0f * i, 490));
            EXPECT_EQ(slots[i]->getTag(), n);
            EXPECT_EQ(slots[i]->getZOrder(), 0);
            EXPECT_EQ(textureOf(slots[i]), (caps ? "Vesk_scs-" : "Vesk_sls-") + std::to_string(n) + ".png");
            EXPECT_EQ(tiles[i]->getPosition(), game->tileSpot(spots[i]));
            EXPECT_EQ(tiles[i]->getTag(), n);
            EXPECT_EQ(tiles[i]->getZOrder(), GameSpelling::kTileZ);
            EXPECT_EQ(tiles[i]->getOpacity(), GameSpelling::kLoose);
            EXPECT_EQ(textureOf(tiles[i]), (caps ? "Vesk_sca-" : "Vesk_sla-") + std::to_string(n) + ".png");
            used.insert({tiles[i]->getPositionX(), tiles[i]->getPositionY()});
        }
        EXPECT_EQ(used.size(), 10u);  // a ten-letter word fills every spot
    }
    EXPECT_EQ(game->tileSpot(0), Vec2(576 - 124, 640 - 312));
    EXPECT_EQ(game->tileSpot(9), Vec2(576 + 339, 640 - 330));
}

// The first letter takes spot 4, and then the draws offer nothing but 4. The deal has to give up
// drawing at some point, put the second letter on spot 0, which is still free, and log that it did
// so.
TEST_F(Spelling, AStreamOfTakenSpotsCannotHangTheDeal) {
    std::vector<uint32_t> draws = {kEgg, 4};
    draws.insert(draws.end(), 1000, 4);
    start(draws);
    EXPECT_EQ(tile(1)->getPosition(), game->tileSpot(0));
    EXPECT_TRUE(logs().contains("GameSpelling tile spot: no fitting draw"));
}

struct SlotCase {
    const char* what;
    uint32_t word;
    std::vector<uint32_t> spots;
    struct Drop {
        int tile;
        float slot;  // a slot index, or half way between two
        // Distance of the drop below the slot row. The reach ends between 55.5, which still lands,
        // and 56.5, which does not.
        float below;
    };
    std::vector<Drop> drops;
    std::vector<int> placedAt;  // for each drop: the letter index it landed on, or -1
};

TEST_F(Spelling, ATileLandsOnAnEmptySlotOfItsLetterAndTheLastMatchWins) {
    const std::vector<SlotCase> cases = {
        {"on its own slot", kEgg, {0, 1, 2}, {{1, 1, 0}}, {1}},
        {"half way between two of its slots: the later one", kEgg, {0, 1, 2}, {{1, 1.5f, 0}}, {2}},
        {"then the other one half way too: the one still empty", kEgg, {0, 1, 2}, {{1, 1.5f, 0}, {2, 1.5f, 0}}, {2, 1}},
        {"on a slot of another letter", kEgg, {0, 1, 2}, {{1, 0, 0}}, {-1}},
        {"just out of reach", kEgg, {0, 1, 2}, {{1, 1, 56.5f}}, {-1}},
        {"just within reach", kEgg, {0, 1, 2}, {{1, 1, 55.5f}}, {1}},
        {"each a of banana on any a slot", kBanana, {0, 1, 2, 3, 4, 5}, {{1, 5, 0}, {3, 1, 0}, {5, 3, 0}}, {5, 1, 3}},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.what);
        Random::clearScripts();
        std::vector<uint32_t> draws = {c.word};
        draws.insert(draws.end(), c.spots.begin(), c.spots.end());
        start(draws);
        for (size_t d = 0; d < c.drops.size(); ++d) {
            SCOPED_TRACE(d);
            const SlotCase::Drop& drop = c.drops[d];
            // For a whole slot number f is 0 and the right neighbour drops out of the sum, so the
            // last slot works although its neighbour lies past the word.
            const Vec2 left = slotAt(static_cast<int>(drop.slot)), right = slotAt(static_cast<int>(drop.slot) + 1);
            const float f = drop.slot - static_cast<int>(drop.slot);
            const Vec2 at = left + (right - left) * f - Vec2(0, drop.below);
            // Home and the count of empty slots are read before the carry, as the carry may change
            // both.
            const Vec2 home = tile(drop.tile)->getPosition();
            const size_t empty = game->getEmptySlots().size();
            carry(drop.tile, at);
            settle();
            engine::Sprite* t = tile(drop.tile);
            if (c.placedAt[d] < 0) {
                EXPECT_EQ(t->getOpacity(), GameSpelling::kLoose);
                EXPECT_EQ(t->getPosition(), home);
                EXPECT_EQ(game->getEmptySlots().size(), empty);
            } else {
                EXPECT_EQ(t->getOpacity(), GameSpelling::kPlaced);
                EXPECT_EQ(t->getPosition(), slotAt(c.placedAt[d]));
                EXPECT_EQ(game->getPlacedTile(c.placedAt[d]), t);
                EXPECT_EQ(game->getEmptySlots().size(), empty - 1);
            }
            EXPECT_FLOAT_EQ(t->getScale(), 1);
            EXPECT_EQ(game->getHeldTile(), nullptr);
        }
    }
}

// Placing a tile with slots still empty gives one praise, the magic sound and stars. The tile then
// no longer answers to touch: a finger on it holds nothing and plays nothing.
TEST_F(Spelling, ARightStepPraisesAndAPlacedTileStaysPut) {
    startEgg();
    carry(0, slotAt(0));
    EXPECT_EQ(playedStartingWith("correct_"), 1u);
    EXPECT_TRUE(played("magic.mp3"));
    EXPECT_TRUE(logs().contains("star.plist"));
    settle();

    // A placed tile cannot be picked up again.
    audio().clearRecord();
    touchBegin(0, slotAt(0));
    EXPECT_EQ(game->getHeldTile(), nullptr);
    touchEnd(0);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(tile(0)->getPosition(), slotAt(0));
}

struct WrongCase {
    const char* what;
    Vec2 by;  // how far the tile is carried from its spot
    bool wrong;
};

// A missed tile goes home whatever the distance, but it is called wrong only from about 100 away.
// The distance is the straight line: (60, 79.5) is about 99.6 long and stays quiet, though its two
// parts add up to 139.5. Tile 0 starts at (452, 328), so even 100.5 upwards leaves it 61.5 below
// the slot row at 490, out of reach of a slot.
TEST_F(Spelling, ATileOffEverySlotGoesBackAndOnlyAFarOneIsWrong) {
    const std::vector<WrongCase> cases = {
        {"carried far", Vec2(300, 0), true},
        {"carried just past the distance", Vec2(0, 100.5f), true},
        {"carried a little", Vec2(60, 79.5f), false},
        {"not carried at all", Vec2(0, 0), false},
    };
    for (const WrongCase& c : cases) {
        SCOPED_TRACE(c.what);
        Random::clearScripts();
        startEgg();
        const Vec2 home = tile(0)->getPosition();
        carry(0, home + c.by);
        EXPECT_EQ(playedStartingWith("wrong_"), c.wrong ? 1u : 0u);
        EXPECT_FALSE(played("magic.mp3"));
        EXPECT_EQ(game->getHeldTile(), nullptr);
        settle();
        EXPECT_EQ(tile(0)->getPosition(), home);
        EXPECT_EQ(tile(0)->getOpacity(), GameSpelling::kLoose);
        EXPECT_FLOAT_EQ(tile(0)->getScale(), 1);
    }
    // On a slot of another letter, far from home: wrong too.
    Random::clearScripts();
    startEgg();
    carry(1, slotAt(0));
    EXPECT_EQ(playedStartingWith("wrong_"), 1u);
}

// The sound is named by the letter's place in the alphabet, 7 for g, with an s while more than one
// slot is empty and an e when a single one is left.
TEST_F(Spelling, APickedTileRisesGrowsAndSaysItsLetter) {
    startEgg();
    touchBegin(0, tile(1)->getPosition());
    EXPECT_EQ(game->getHeldTile(), tile(1));
    EXPECT_EQ(tile(1)->getZOrder(), GameSpelling::kHeldZ);
    EXPECT_EQ(effects(), std::vector<std::string>{"7s.mp3"});
    seconds(0.2);
    EXPECT_FLOAT_EQ(tile(1)->getScale(), 1.1f);

    // The tile follows the finger by its moves.
    const Vec2 before = tile(1)->getPosition();
    // Both moves are measured from the same start, so the tile must end at the second offset and
    // not at the sum of the two.
    touchMove(0, before + Vec2(30, 40));
    touchMove(0, before + Vec2(50, 10));
    EXPECT_EQ(tile(1)->getPosition(), before + Vec2(50, 10));

    // A second finger picks up nothing while a tile is held.
    touchBegin(1, tile(0)->getPosition());
    EXPECT_EQ(game->getHeldTile(), tile(1));
    touchEnd(1);
    touchEnd(0);
    settle();

    // With one slot left the letter is said as at the end of a word.
    carry(0, slotAt(0));
    carry(1, slotAt(1));
    settle();
    audio().clearRecord();
    touchBegin(0, tile(2)->getPosition());
    EXPECT_EQ(effects(), std::vector<std::string>{"7e.mp3"});
    touchCancel(0);
}

// The tile is cancelled right over a slot of its own letter, where lifting the finger would have
// placed it. All three slots must stay empty and no sound may play.
TEST_F(Spelling, ACancelledTouchSendsTheTileHomeQuietly) {
    startEgg();
    const Vec2 home = tile(1)->getPosition();
    touchBegin(0, home);
    touchMove(0, slotAt(1));
    audio().clearRecord();
    touchCancel(0);
    EXPECT_EQ(game->getHeldTile(), nullptr);
    EXPECT_TRUE(effects().empty());
    settle();
    EXPECT_EQ(tile(1)->getPosition(), home);
    EXPECT_EQ(tile(1)->getOpacity(), GameSpelling::kLoose);
    EXPECT_FLOAT_EQ(tile(1)->getScale(), 1);
    EXPECT_EQ(game->getEmptySlots().size(), 3u);

    // The next touch picks a tile up as usual.
    carry(1, slotAt(1));
    EXPECT_EQ(game->getPlacedTile(1), tile(1));
}

TEST_F(Spelling, TheSolvedWordIsReadLetterByLetterThenThePictureSpinsAway) {
    startEgg();
    carry(0, slotAt(0));
    carry(1, slotAt(1));
    // Cleared before the carry, so the two checks after it cover the last drop alone and not the
    // praise for the first two tiles.
    audio().clearRecord();
    carry(2, slotAt(2));
    // The last drop: stars, but no magic and no praise.
    EXPECT_FALSE(played("magic.mp3"));
    EXPECT_EQ(playedStartingWith("correct_"), 0u);

    struct Beat {
        double after;
        std::vector<std::string> sounds;
    };
    // From the last drop: a letter a second, then the word, then the cat.
    const std::vector<Beat> beats = {
        {0.9, {}}, {0.2, {"5s.mp3"}}, {0.8, {}}, {0.2, {"7s.mp3"}},
        {0.8, {}}, {0.2, {"7e.mp3"}}, {0.8, {}}, {0.2, {"flash5.mp3"}},
    };
    audio().clearRecord();
    for (size_t i = 0; i < beats.size(); ++i) {
        SCOPED_TRACE(i);
        seconds(beats[i].after - 2.0 / 60);  // the carry's two frames after the drop
        EXPECT_EQ(effects(), beats[i].sounds);
        if (!beats[i].sounds.empty()) {
            // Sounds come at the odd steps 1, 3, 5 and 7, so halving gives 0, 1 and 2 for the
            // letters and 3 for the whole word, which has no tile to check.
            const int read = static_cast<int>(i / 2);
            if (read < 3) {
                EXPECT_EQ(game->getReadingIndex(), read + 1);
                EXPECT_EQ(tile(read)->getZOrder(), 1000);
            }
        }
        // Cleared before the two frames, so that a sound falling in them still shows up at the
        // next check.
        audio().clearRecord();
        frames(2);
    }
    // The word: the picture stops pulsing and spins, fades and shrinks in 2 s.
    engine::Sprite* picture = game->getPicture();
    EXPECT_EQ(picture->numberOfRunningActions(), 1u);
    // The beats end about 4.13 s after the drop and the spin began at 4 s, so this looks in about
    // half way through it; the next wait, to about 6.23 s, ends after it.
    seconds(1);
    EXPECT_GT(picture->getRotation(), 300);
    EXPECT_LT(picture->getOpacity(), 255);
    EXPECT_TRUE(game->getCat()->isAllDone());
    seconds(1.1);
    EXPECT_FLOAT_EQ(picture->getScale(), 0);
    EXPECT_EQ(picture->getOpacity(), 0);

    // The chain's next game 5 s after the cat's start, a second after the word.
    seconds(3.6);
    EXPECT_NE(runningName().rfind("game ", 0), 0u);
    seconds(0.3);
    EXPECT_EQ(runningName().rfind("game ", 0), 0u);
}

// Each round places one more tile and then taps, from no tile up to the solved word. The last tap
// comes two frames after the final drop, well before the first letter is read at 1 s, so the word
// is the one sound heard.
TEST_F(Spelling, ATapOnThePictureSaysTheWordAlsoOnceItIsSolved) {
    startEgg();
    for (int placed = 0; placed <= 3; ++placed) {
        SCOPED_TRACE(placed);
        if (placed > 0) carry(placed - 1, slotAt(placed - 1));
        audio().clearRecord();
        touchBegin(0, game->getPicture()->getPosition());
        EXPECT_EQ(effects(), std::vector<std::string>{"flash5.mp3"});
        EXPECT_EQ(game->getHeldTile(), nullptr);
        touchEnd(0);
    }
}

struct QuestionCase {
    const char* language;
    // Sounds of the question's own frame, and those of the 2.5 s after it. In French no word
    // follows the question.
    std::vector<std::string> now, later;
    const char* title;
};

TEST_F(Spelling, TheQuestionAndTitleFollowTheLanguage) {
    const std::vector<QuestionCase> cases = {
        {"en", {"spelling.mp3"}, {"flash2.mp3"}, "Can you solve this spelling puzzle?"},
        {"fr", {"fr_solve_puzzle.mp3"}, {}, "Resous ce puzzle !"},
    };
    for (const QuestionCase& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(c.language);
        Random::clearScripts();
        // start() is not used here, because it waits past the question and clears the sounds this
        // test is about.
        Random::scriptArc4({kBanana, 0, 1, 2, 3, 4, 5});
        show(GameSpelling::scene());
        game = only<GameSpelling>();
        EXPECT_EQ(game->getTitleLabel()->getString(), c.title);
        EXPECT_EQ(game->getCat()->getZOrder(), 0);
        frames(28);
        // Clearing right before a single frame pins the question to that frame; a cue that came
        // earlier would be gone and the check would fail.
        audio().clearRecord();
        frames(1);
        EXPECT_EQ(effects(), c.now);
        audio().clearRecord();
        seconds(2.5);
        EXPECT_EQ(effects(), c.later);
    }
}

}  // namespace
