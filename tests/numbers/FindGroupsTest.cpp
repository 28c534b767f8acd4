/*
 * Checks how the game deals five groups of four numbers, two of the asked parity and three of the
 * other, and how it answers taps on them. A deal is tested in three ways: with a scripted stream
 * of draws whose result is known, with many random plays whose numbers are collected, and with a
 * stream of zeros that forces the game to give up redrawing. The level and the parity go through
 * the store, and a play turns the stored parity round, so consecutive plays depend on each other
 * unless a test sets it. The remaining tests follow the spoken question and the path from a tap to
 * the win.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "sets/numbers/games/Sulo_Game_Find_Groups.h"
#include "shell/DrawAgain.h"
#include "NumbersGameHarness.h"

namespace {

using engine::MenuItem;
using engine::Random;
using engine::Vec2;
using Game = Sulo_Game_Find_Groups;

// The two group pictures differ in size, so the places of the numbers show which one they
// come from.
constexpr engine::Size kOddSize{240, 200};
constexpr engine::Size kEvenSize{260, 210};

class FindGroups : public testing_support::NumbersGameHarness {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        engine::TextureCache::shared().addVirtual("bg-odd.png", kOddSize);
        engine::TextureCache::shared().addVirtual("bg-even.png", kEvenSize);
        // The numbers reach 30, the top of the range at level 1; level 0 deals 1 to 10.
        for (int n = 1; n <= 30; ++n)
            engine::TextureCache::shared().addVirtual("sq" + std::to_string(n) + ".png", engine::Size(120, 120));
    }
    // A play at a level asking for the odd groups or the even ones.
    Game* playAt(int level, bool odd, const std::vector<uint32_t>& draws) {
        store().setInt("Sulo_Difficulty", level);
        // Written for each play, because the play before has left the opposite parity in the
        // store.
        store().setBool(Game::kOddKey, odd);
        return play<Game>(draws);
    }
    static std::vector<MenuItem*> groups(Game* game) { return game->getAnswers().items(); }
    // The number sprites of a group, in the order they were added.
    static std::vector<engine::Sprite*> numbersOn(MenuItem* group) {
        auto* item = dynamic_cast<engine::MenuItemSprite*>(group);
        std::vector<engine::Sprite*> out;
        for (engine::Node* child : group->getChildren()) {
            // The button's own pictures are children of the group too, so they are skipped by
            // pointer; otherwise they would be taken for numbers.
            if (item && (child == item->getNormalImage() || child == item->getSelectedImage())) continue;
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) out.push_back(sprite);
        }
        return out;
    }
    // Meant for the positive numbers dealt here; a negative odd number has the remainder -1 and
    // would count as even.
    static bool isOdd(int n) { return n % 2 == 1; }
};

// One group's draws: its slot (drawn again while taken) and its numbers as drawn (again while
// used in the group or of the other parity).
struct GroupDraws {
    // Slots 3, 0 with slot 3 already taken end in slot 0. Numbers 10, 9, 8, 8, 6, 4 in an even
    // group keep 10, 8, 6, 4: the 9 has the wrong parity and the second 8 is a repeat.
    std::vector<uint32_t> slots;
    std::vector<int> numbers;
    int slot;
    std::vector<int> kept;
};

struct DealRow {
    const char* what;
    int level;
    bool odd;
    std::vector<GroupDraws> groups;
};

std::vector<uint32_t> scriptOf(const DealRow& r) {
    // The lowest number of the level's range. A draw counts up from it, so at level 1 the number
    // 12 is scripted as 1 and 30 as 19.
    const int low = r.level == 0 ? 1 : 11;
    std::vector<uint32_t> draws;
    // The script follows the order in which the game draws: a group's slot, then its numbers, then
    // the next group. In another order a slot value would be read as a number.
    for (const GroupDraws& g : r.groups) {
        draws.insert(draws.end(), g.slots.begin(), g.slots.end());
        for (int n : g.numbers) draws.push_back(static_cast<uint32_t>(n - low));
    }
    return draws;
}

TEST_F(FindGroups, TwoGroupsOfTheAskedParityThreeOfTheOtherEachInItsSlotWithFourOfItsOwnNumbers) {
    // A slot draw may lie above 4: the 9 of the very last group ends in slot 4, its remainder by
    // five.
    const std::vector<DealRow> rows = {
        {"odd at Normal, with draws that repeat or miss the parity",
         0,
         true,
         {{{3}, {1, 1, 2, 3, 5, 7}, 3, {1, 3, 5, 7}},
          {{3, 0}, {9, 7, 5, 3}, 0, {9, 7, 5, 3}},
          {{4}, {2, 4, 6, 8}, 4, {2, 4, 6, 8}},
          {{4, 1}, {10, 9, 8, 8, 6, 4}, 1, {10, 8, 6, 4}},
          {{2}, {2, 4, 6, 10}, 2, {2, 4, 6, 10}}}},
        {"even at Advanced",
         1,
         false,
         {{{0}, {12, 13, 14, 16, 30}, 0, {12, 14, 16, 30}},
          {{1}, {30, 28, 26, 24}, 1, {30, 28, 26, 24}},
          {{2}, {11, 13, 15, 29}, 2, {11, 13, 15, 29}},
          {{3}, {29, 27, 25, 23}, 3, {29, 27, 25, 23}},
          {{9}, {21, 19, 17, 15}, 4, {21, 19, 17, 15}}}},
    };
    for (const DealRow& r : rows) {
        SCOPED_TRACE(r.what);
        Game* game = playAt(r.level, r.odd, scriptOf(r));
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u) << "one random value per draw";
        EXPECT_EQ(game->asksOdd(), r.odd);
        // The play leaves the opposite parity behind, and that is what makes the next game ask the
        // other question.
        EXPECT_EQ(store().getBool(Game::kOddKey), !r.odd);

        const float W = game->visibleSize().width, H = game->visibleSize().height;
        // Three slots above and two below, counted from the top left, so slot 3 is the lower left
        // one.
        const Vec2 slots[] = {Vec2(W / 2 - 300, H / 2 + 90), Vec2(W / 2, H / 2 + 90), Vec2(W / 2 + 300, H / 2 + 90),
                              Vec2(W / 2 - 150, H / 2 - 135), Vec2(W / 2 + 150, H / 2 - 135)};
        // Every group's numbers stand where the asked parity's picture puts them.
        const engine::Size asked = r.odd ? kOddSize : kEvenSize;
        // With the odd picture asked, the first place is (120 - 38.25, 100 + 17) = (81.75, 117);
        // with the even one it is (130 - 38.25, 105 + 17) = (91.75, 122). The order is upper left,
        // upper right, lower left, lower right.
        const Vec2 places[] = {Vec2(asked.width / 2 - 38.25f, asked.height / 2 + 17),
                               Vec2(asked.width / 2 + 41.75f, asked.height / 2 + 17),
                               Vec2(asked.width / 2 - 38.25f, asked.height / 2 - 63),
                               Vec2(asked.width / 2 + 41.75f, asked.height / 2 - 63)};
        const std::vector<MenuItem*> all = groups(game);
        ASSERT_EQ(all.size(), 5u);
        for (size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(i);
            MenuItem* group = all[i];
            // The groups of the asked parity are dealt first, so indexes 0 and 1 are the right
            // answers wherever their slots are.
            const bool right = i < 2;
            // Equal flags mean odd: a right group when odd is asked, or a wrong group when even is
            // asked.
            const bool odd = right == r.odd;
            EXPECT_EQ(game->getAnswers().isRight(group), right);
            EXPECT_EQ(picturesOf(group), odd ? "bg-odd.png/bg-odd.png" : "bg-even.png/bg-even.png");
            EXPECT_EQ(group->getPosition(), slots[r.groups[i].slot]);
            // Alone in a menu at the game's origin.
            ASSERT_NE(group->getParent(), nullptr);
            EXPECT_EQ(group->getParent()->getChildren().size(), 1u);
            EXPECT_EQ(group->getParent()->getParent(), game);
            EXPECT_EQ(group->getParent()->getPosition(), Vec2(0, 0));

            EXPECT_EQ(game->getNumbers()[i], r.groups[i].kept);
            const std::vector<engine::Sprite*> numbers = numbersOn(group);
            ASSERT_EQ(numbers.size(), 4u);
            for (size_t k = 0; k < numbers.size(); ++k) {
                SCOPED_TRACE(k);
                EXPECT_EQ(textureOf(numbers[k]), "sq" + std::to_string(r.groups[i].kept[k]) + ".png");
                EXPECT_FLOAT_EQ(numbers[k]->getScale(), 0.5f);
                // Even groups stand 0.75 further left whichever parity is asked. With the odd
                // picture asked, an even group's first number is therefore at x = 81, not 81.75.
                EXPECT_EQ(numbers[k]->getPosition(), places[k] - Vec2(odd ? 0 : 0.75f, 0));
            }
        }
    }
}

TEST_F(FindGroups, EachLevelAndParityDealsFourDifferentNumbersOfItsOwnRangeToEveryGroup) {
    struct Level {
        int stored;
        std::set<int> odd, even;
    };
    const Level levels[] = {
        {0, {1, 3, 5, 7, 9}, {2, 4, 6, 8, 10}},
        {1, {11, 13, 15, 17, 19, 21, 23, 25, 27, 29}, {12, 14, 16, 18, 20, 22, 24, 26, 28, 30}},
    };
    for (const Level& level : levels) {
        SCOPED_TRACE(level.stored);
        std::set<int> seenOdd, seenEven;
        // The empty script leaves the draws to chance. Alternating the question gives 30 * 2 + 30
        // * 3 = 150 groups of each parity, so a number that can be dealt is practically certain to
        // turn up.
        for (int round = 0; round < 60; ++round) {
            const bool askOdd = round % 2 == 0;
            Game* game = playAt(level.stored, askOdd, {});
            int asked = 0;
            for (size_t i = 0; i < 5; ++i) {
                const std::vector<int>& numbers = game->getNumbers()[i];
                ASSERT_EQ(numbers.size(), 4u);
                EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 4u) << "different within a group";
                // The first number stands for the whole group; the loop below holds the other
                // three to the same parity.
                const bool odd = isOdd(numbers[0]);
                for (int n : numbers) {
                    EXPECT_EQ(isOdd(n), odd) << n;
                    EXPECT_EQ((odd ? level.odd : level.even).count(n), 1u) << n;
                    (odd ? seenOdd : seenEven).insert(n);
                }
                // The picture shows the parity of the group's own numbers.
                EXPECT_EQ(picturesOf(groups(game)[i]), odd ? "bg-odd.png/bg-odd.png" : "bg-even.png/bg-even.png");
                asked += odd == askOdd ? 1 : 0;
                EXPECT_EQ(game->getAnswers().isRight(groups(game)[i]), odd == askOdd);
            }
            EXPECT_EQ(asked, 2);
        }
        // Comparing whole sets also catches a number of the range that is never dealt, which the
        // checks inside the rounds cannot see.
        EXPECT_EQ(seenOdd, level.odd);
        EXPECT_EQ(seenEven, level.even);
    }
}

TEST_F(FindGroups, TheParityAlternatesAndIsAskedAndSpokenByItsOwnTextAndSound) {
    struct Row {
        const char* language;
        const char* text;
        const char* sound;
    };
    // A fresh store asks for the even groups first.
    const Row rows[] = {
        {"en", "Find the groups of even numbers.", "game13-1.mp3"},
        {"en", "Find the groups of odd numbers.", "game13-2.mp3"},
        {"fr", "Trouve les groupes de nombres pairs.", "fr_find_groups_even.mp3"},
        {"fr", "Trouve les groupes de nombres impairs.", "fr_find_groups_odd.mp3"},
    };
    // From the cleared store on, each play flips the parity for the next, so the rows have to
    // alternate even and odd; the change of language does not restart the order.
    store().clearAll();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        speak(r.language);
        play<Game>({});
        audio().clearRecord();
        const std::vector<engine::Label*> labels = questionLabels();
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->getString(), r.text);
        // The question is spoken about half a second after the start: still silent at 0.45, heard
        // by 0.55.
        seconds(0.45);
        EXPECT_TRUE(effects().empty());
        seconds(0.1);
        EXPECT_EQ(effects(), std::vector<std::string>{r.sound});
        tapNode(overlay()->getSpeakerButton());
        EXPECT_EQ(effects(), (std::vector<std::string>{r.sound, "click.mp3", r.sound}));
    }
}

TEST_F(FindGroups, ARightGroupCountsOnceSpinsAwayAndTheSecondOneWinsAfterWhichNoTapDoesAnything) {
    Game* game = playAt(0, true, {});
    // One second is past the spoken question, so it cannot slip into the record read after the
    // tap.
    seconds(1);
    const std::vector<MenuItem*> all = groups(game);
    MenuItem* first = all[0];
    MenuItem* second = all[1];
    MenuItem* wrong = all[2];

    audio().clearRecord();
    tapNode(first);
    // The overlay praises at once.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"click.mp3", "magic.mp3", "praise"}));
    EXPECT_TRUE(look(2));
    ASSERT_EQ(stars().size(), 1u);
    EXPECT_EQ(stars()[0]->getPosition(), first->getPosition());
    // Disabled at once, so the same group cannot be counted twice and win the game alone.
    EXPECT_FALSE(first->isEnabled());
    // A second quick tap on the same group, half-way through its spin.
    seconds(0.2);
    audio().clearRecord();
    tapNode(first);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(stars().size(), 1u);
    EXPECT_EQ(game->getAnswers().found(), 1);
    // One of two groups is found, so the game stays open and no ending is scheduled yet.
    EXPECT_FALSE(game->getAnswers().isAnswered());
    seconds(0.3);
    // The waits of 0.2 and 0.3 seconds exceed the 0.45 of the spin, so the group has made its full
    // turn and shrunk to nothing.
    EXPECT_FLOAT_EQ(first->getScale(), 0);
    EXPECT_FLOAT_EQ(first->getRotation(), -360);
    EXPECT_FALSE(pending(&GameOverlay::finalAnswer));

    audio().clearRecord();
    tapNode(second);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"magic.mp3", "click.mp3", "praise"}));
    EXPECT_EQ(countOf("magic.mp3"), 1u) << "only the won game's";
    EXPECT_TRUE(game->getAnswers().isAnswered());
    EXPECT_TRUE(pending(&GameOverlay::finalAnswer));
    EXPECT_EQ(stars().size(), 2u);
    // Half-way it has shrunk and turned alike (from the press's slightly grown scale).
    seconds(0.2);
    const float spun = second->getRotation() / -360;
    // The tap adds a frame to the wait: (0.2 + 1/60) / 0.45 is about 0.48 of the turn, which
    // leaves a scale near 1.02 * 0.52 = 0.53.
    EXPECT_NEAR(spun, (0.2f + 1 / 60.f) / 0.45f, 0.01f);
    EXPECT_NEAR(second->getScale(), 1.02f * (1 - spun), 0.01f);

    audio().clearRecord();
    // Tapped both during the second group's spin and after it, since the win must block taps in
    // either state.
    tapNode(wrong);
    seconds(0.3);
    tapNode(wrong);
    EXPECT_TRUE(effects().empty());
    EXPECT_FLOAT_EQ(second->getScale(), 0);
    EXPECT_FLOAT_EQ(wrong->getScale(), 1);
    seconds(4.3);
    // One entry means the game moved on exactly once, in spite of the extra taps.
    EXPECT_EQ(chainCalls, std::vector<std::string>{"next 1"});
}

TEST_F(FindGroups, AWrongGroupIsCorrectedAtOnceAndStaysToBeTappedAgain) {
    Game* game = playAt(1, false, {});
    seconds(1);
    MenuItem* wrong = firstAnswer(game->getAnswers(), false);
    // Repeated taps show that a correction neither uses up the group nor counts towards the two to
    // be found.
    for (int tap = 0; tap < 3; ++tap) {
        SCOPED_TRACE(tap);
        audio().clearRecord();
        tapNode(wrong);
        EXPECT_EQ(sounds(), (std::vector<std::string>{"click.mp3", "correction"}));
        EXPECT_TRUE(look(4));
        seconds(0.5);
    }
    EXPECT_TRUE(wrong->isEnabled());
    EXPECT_FLOAT_EQ(wrong->getScale(), 1);
    EXPECT_EQ(game->getAnswers().found(), 0);
    EXPECT_TRUE(stars().empty());
    EXPECT_TRUE(chainCalls.empty());
}

TEST_F(FindGroups, AStreamThatNeverFitsStillDealsAndLogsItsWayOut) {
    logs().clear();
    // Zeros only: every slot draw gives 0 and every number draw the lowest number of the range.
    Game* game = playAt(0, false, std::vector<uint32_t>(30 * DrawAgain::kMostDraws, 0));
    // Five groups with a slot and four numbers each make 25 values to settle. Even if each took
    // kMostDraws draws, a script of 30 times that many would not run out.
    EXPECT_GT(Random::scriptedArc4Remaining(), 0u) << "the way out, not the end of the script";
    // A draw of 0 means the number 1, which never fits an even group and fits an odd one just
    // once. The places left open get the lowest numbers that fit: 2, 4, 6, 8 or 1, 3, 5, 7.
    const std::vector<std::vector<int>> expected = {
        {2, 4, 6, 8}, {2, 4, 6, 8}, {1, 3, 5, 7}, {1, 3, 5, 7}, {1, 3, 5, 7}};
    EXPECT_EQ(game->getNumbers(), expected);
    const float W = game->visibleSize().width, H = game->visibleSize().height;
    const Vec2 slots[] = {Vec2(W / 2 - 300, H / 2 + 90), Vec2(W / 2, H / 2 + 90), Vec2(W / 2 + 300, H / 2 + 90),
                          Vec2(W / 2 - 150, H / 2 - 135), Vec2(W / 2 + 150, H / 2 - 135)};
    // Slot 0 is free just for the first group; the later ones get the first free slot, so they
    // stand in dealing order.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(groups(game)[i]->getPosition(), slots[i]) << i;
    EXPECT_TRUE(logs().contains("Sulo_Game_Find_Groups slots"));
    EXPECT_TRUE(logs().contains("Sulo_Game_Find_Groups numbers"));
}

}  // namespace
