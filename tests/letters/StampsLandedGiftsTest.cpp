/*
 * Checks that landed gifts do not pile up: the first leaves as the fourth is launched, and an hour
 * without a tap keeps the screen small.
 */
#include <vector>

#include "kids/StickerRewardHarness.h"
#include "sets/letters/Vesk_Stamps.h"

namespace {

class LettersStampsLandedGifts : public testing_support::StickerRewardHarness {};

TEST_F(LettersStampsLandedGifts, ALandedGiftGoesWithItsMenuOnceTwoMoreHaveFlown) {
    show(Vesk_Stamps::scene());
    engine::MenuItemSprite* first = prizes().front();
    // This reference keeps the menu alive after its removal, so its parent can still be read.
    engine::RefPtr<engine::Node> firstMenu(first->getParent());
    // Launches fall at 0, 5.5, 11 and 16.5 s; this stops one frame before the fourth.
    seconds(5.5 + 11 - 2.0 / 60);
    EXPECT_EQ(prizes().size(), 3u);
    EXPECT_EQ(firstMenu->getParent(), only<Vesk_Stamps>());
    frames(1);
    EXPECT_EQ(firstMenu->getParent(), nullptr);
    EXPECT_EQ(prizes().size(), 3u) << "the fourth came as the first went";
}

TEST_F(LettersStampsLandedGifts, AnHourWithoutATapKeepsTheScreenSmall) {
    show(Vesk_Stamps::scene());
    expectSmallForAnHour();
}

}  // namespace
