/*
 * Calls LettersPlayChain::randomGame() with a single activity switched on and checks that the
 * scene it opens holds the expected game class, with the right letter case and activity number
 * left in the store. The games come from the set's own catalog. Letter case is also checked on
 * screen, by looking for sprites whose texture names begin with the prefixes listed in the case
 * table.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "sets/SetCatalog.h"
#include "sets/letters/GameConnectDots.h"
#include "sets/letters/GameFlashcardMemory.h"
#include "sets/letters/GameFlyingLetters.h"
#include "sets/letters/GameLetterConnect.h"
#include "sets/letters/GameLetterMatch.h"
#include "sets/letters/GameLetterMemory.h"
#include "sets/letters/GameLetterTracing.h"
#include "sets/letters/GameSpelling.h"
#include "sets/letters/LettersPlayChain.h"
#include "GameFrameHarness.h"

namespace {

struct ActivityCase {
    int activity;
    const char* game;
    bool caps;
    // Pictures the game shows at once in its case and those of the other case; none where the
    // case shows only later (the memory cards are dealt face down).
    std::vector<const char*> shown, notShown;
};

// The fourteen activities of the chain over the set's own catalog.
class PlayChainActivities : public testing_support::LettersGameHarness {
protected:
    void SetUp() override {
        LettersGameHarness::SetUp();
        // The registry is emptied after the harness has set itself up, so the games found later
        // are those registerAll() puts in. Clearing last would leave the chain nothing to open.
        SetRegistry::clear();
        SetCatalog::registerAll();
        show(engine::Scene::create());
    }

    template <class T>
    bool showing() const {
        return !findAll<T>().empty();
    }
    // The prefix must stand right after "Vesk_" at the start of the name. The hyphen matters:
    // "trc-" does not match a name beginning "Vesk_trcl-", while "tc" also matches "Vesk_tc-".
    bool showsPicture(const std::string& prefix) const {
        for (engine::Sprite* sprite : findAll<engine::Sprite>())
            if (textureOf(sprite).rfind("Vesk_" + prefix, 0) == 0) return true;
        return false;
    }
    bool showingGame(const std::string& game) const {
        const std::vector<std::pair<const char*, std::function<bool()>>> games = {
            {"GameFlashcardMemory", [this] { return showing<GameFlashcardMemory>(); }},
            {"GameLetterMemory", [this] { return showing<GameLetterMemory>(); }},
            {"GameLetterTracing", [this] { return showing<GameLetterTracing>(); }},
            {"GameConnectDots", [this] { return showing<GameConnectDots>(); }},
            {"GameFlyingLetters", [this] { return showing<GameFlyingLetters>(); }},
            {"GameSpelling", [this] { return showing<GameSpelling>(); }},
            {"GameLetterConnect", [this] { return showing<GameLetterConnect>(); }},
            {"GameLetterMatch", [this] { return showing<GameLetterMatch>(); }},
        };
        // The first listed class found on screen decides, so a leftover game from earlier in the
        // list makes the answer false even when the wanted one is there too.
        for (const auto& [name, isShowing] : games)
            if (isShowing()) return game == name;
        return false;
    }
};

TEST_F(PlayChainActivities, EachActivityOpensItsGameInItsCase) {
    const std::vector<ActivityCase> cases = {
        {1, "GameFlashcardMemory", true, {}, {}},
        {2, "GameLetterMemory", true, {}, {}},
        {3, "GameLetterTracing", true, {"tc"}, {"tl"}},
        {4, "GameConnectDots", true, {"tc-"}, {"tl-"}},
        {5, "GameFlyingLetters", true, {"lsc-"}, {"lsl-"}},
        {6, "GameSpelling", true, {"sca-", "scs-"}, {"sla-", "sls-"}},
        {7, "GameFlashcardMemory", false, {}, {}},
        {8, "GameLetterMemory", false, {}, {}},
        {9, "GameLetterTracing", false, {"tl"}, {"tc"}},
        {10, "GameConnectDots", false, {"tl-"}, {"tc-"}},
        {11, "GameFlyingLetters", false, {"lsl-"}, {"lsc-"}},
        {12, "GameSpelling", false, {"sla-", "sls-"}, {"sca-", "scs-"}},
        {13, "GameLetterConnect", false, {"trc-", "trcl-"}, {}},  // capitals above, small letters below
        {14, "GameLetterMatch", false, {}, {}},
    };
    for (const ActivityCase& c : cases) {
        SCOPED_TRACE(c.activity);
        for (int n = 1; n <= LettersPlayChain::kActivities; ++n) store().setBool(switchKey(n), n == c.activity);
        // Without the reset the counter would reach 3 after three rows, and the fourth row would
        // open the reward in place of a game.
        store().setInt("nbGoodInRow", 0);
        LettersPlayChain::randomGame();
        frames(2);
        EXPECT_TRUE(showingGame(c.game)) << c.game;
        EXPECT_EQ(store().getBool("isCaps"), c.caps);
        EXPECT_EQ(store().getInt("lastGame"), c.activity);
        for (const char* picture : c.shown) EXPECT_TRUE(showsPicture(picture)) << picture;
        // Rows with empty lists pass here without a look at the screen; for them the stored isCaps
        // carries the check of the case.
        for (const char* picture : c.notShown) EXPECT_FALSE(showsPicture(picture)) << picture;
    }
}

}  // namespace
