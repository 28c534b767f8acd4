/*
 * Checks that AlternatingChoice::take returns the bool stored under its key and stores the
 * opposite, an absent key counting as false.
 */
#include "shell/AlternatingChoice.h"
#include "ShellHarness.h"

namespace {

using ShellAlternatingChoice = testing_support::ShellHarness;

TEST_F(ShellAlternatingChoice, AFreshStoreGivesFalseThenEveryTakeFlipsTheStoredChoice) {
    EXPECT_FALSE(AlternatingChoice::take("rdmBigSmall"));
    EXPECT_TRUE(store().getBool("rdmBigSmall"));
    EXPECT_TRUE(AlternatingChoice::take("rdmBigSmall"));
    EXPECT_FALSE(store().getBool("rdmBigSmall"));
    EXPECT_FALSE(AlternatingChoice::take("rdmBigSmall"));
}

TEST_F(ShellAlternatingChoice, EachKeyAlternatesOnItsOwn) {
    // Seeded with true so that the two keys give different answers; a choice shared between them
    // would show.
    store().setBool("is_faster", true);
    EXPECT_TRUE(AlternatingChoice::take("is_faster"));
    EXPECT_FALSE(AlternatingChoice::take("bigger_smaller_is"));
    EXPECT_FALSE(store().getBool("is_faster"));
    EXPECT_TRUE(store().getBool("bigger_smaller_is"));
}

}  // namespace
