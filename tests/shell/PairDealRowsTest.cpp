#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "harness/EngineHarness.h"
#include "shell/DrawAgain.h"
#include "shell/PairDeal.h"

namespace {

using engine::Random;

class PairDealRows : public testing_support::EngineHarness {};

struct RowsCase {
    const char* what;
    std::vector<int> pictures;
    int perRow;
    std::vector<uint32_t> places;  // the place draws, taken as they come
    std::vector<int> dealt;
    size_t drawsLeft;
};

TEST_F(PairDealRows, EachPictureTwiceRowByRowOnFreePlacesDrawnAgainWhileTaken) {
    const size_t most = DrawAgain::kMostDraws;
    std::vector<uint32_t> stuck(3 * most + 20, 1);
    const std::vector<RowsCase> cases = {
        {"six pictures in rows of four", {4, 8, 1, 6, 2, 9}, 4, {3, 3, 0, 9, 1, 2, 0, 1, 2, 3, 3, 2, 1, 0},
         {8, 1, 6, 4, 2, 9, 4, 8, 9, 2, 6, 1}, 0},
        // The last row is part full: its free places keep 0.
        {"three pictures in rows of four", {5, 7, 3}, 4, {0, 1, 2, 3, 3, 0}, {5, 7, 3, 5, 3, 0, 0, 7}, 0},
        // A stream that always gives a taken place takes the lowest free one.
        {"a stream stuck on one place", {1, 2}, 2, stuck, {2, 1, 2, 1}, stuck.size() - 2 - 2 * most},
        {"no row", {1, 2}, 0, {}, {}, 0},
        {"no pictures", {}, 4, {}, {}, 0},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.what);
        Random::clearScripts();
        Random::scriptArc4(c.places);
        const std::vector<int> dealt =
            PairDeal::inRows(c.pictures, c.perRow, [] { return static_cast<int>(Random::arc4random()); });
        EXPECT_EQ(dealt, c.dealt);
        EXPECT_EQ(Random::scriptedArc4Remaining(), c.drawsLeft);
    }
}

}  // namespace
