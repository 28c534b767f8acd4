/*
 * Tests the game of finding matching pictures on twelve cards, three rows of four with six
 * pictures twice each. A play first draws a kind of picture other than the stored one and stores
 * it, then draws the pictures and their places. Scripted draws pin kinds and boards, and
 * unscripted plays check the rules over many deals. Tapping pairs and running time forward check
 * the praise, the win and the spoken question. The last test gets both pair games from the
 * registry.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Random.h"
#include "sets/SetCatalog.h"
#include "shell/SetRegistry.h"
#include "PairGamesHarness.h"

namespace {

using engine::Random;
using engine::Vec2;
using Game = Talo_Game_Similar_Gifts;
using Strings = std::vector<std::string>;

class SimilarGifts : public testing_support::PairGamesHarness {};

struct KindRow {
    const char* what;
    // A missing key acts as if the twins were stored, which is why a fresh store refuses them.
    int stored;  // −1: never stored
    // Draws count modulo three: 0 and 3 are twins, 1 and 4 fruits, 2 gifts. After fruits the draws
    // 1, 4 and 1 are all refused, then 0 is taken.
    std::vector<uint32_t> kindDraws;
    int kind;
};

TEST_F(SimilarGifts, TheKindIsDrawnAgainWhileItIsTheOneStoredSoAFreshStoreNeverShowsTheTwins) {
    const KindRow rows[] = {
        {"fresh store: twins drawn again", -1, {0, 3, 2}, Game::kGifts},
        {"fresh store: fruits at once", -1, {1}, Game::kFruits},
        {"after fruits", Game::kFruits, {1, 4, 1, 0}, Game::kTwins},
        {"after gifts", Game::kGifts, {2, 1}, Game::kFruits},
        {"after twins", Game::kTwins, {0, 0, 2}, Game::kGifts},
    };
    for (const KindRow& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.stored < 0)
            store().remove("game_gifts_type");
        else
            store().setInt("game_gifts_type", r.stored);
        // The kind's draws come before the board's, so one try too many or too few would shift the
        // whole deal.
        std::vector<uint32_t> draws = r.kindDraws;
        const std::vector<uint32_t> deal = plainDeal(false);
        draws.insert(draws.end(), deal.begin(), deal.end());
        Game* game = play<Game>(draws);
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u) << "one draw a try";
        EXPECT_EQ(game->getKind(), r.kind);
        EXPECT_EQ(store().getInt("game_gifts_type"), r.kind);
        for (const auto& card : game->getTurns().cards())
            EXPECT_EQ(pictureOf(card.get()), Game::picture(r.kind, card->getTag()));
    }
    // Unscripted: two plays in a row never show one kind.
    store().remove("game_gifts_type");
    Random::clearScripts();
    // A missing key counts as kind 0, so the first play must not show that one either.
    int last = 0;
    for (int playNo = 0; playNo < 30; ++playNo) {
        Game* game = play<Game>({});
        EXPECT_NE(game->getKind(), last);
        last = game->getKind();
    }
}

TEST_F(SimilarGifts, EachShownPictureLiesOnTwoCardsInTwoRowsAndOneOfTheSevenIsNeverShown) {
    Random::clearScripts();
    for (int playNo = 0; playNo < 40; ++playNo) {
        SCOPED_TRACE(playNo);
        Game* game = play<Game>({});
        const std::vector<int> board = values(game->getTurns());
        // Six pictures fill the twelve cards, and the two cards of a pair must lie in different
        // rows.
        expectPairsInTwoRows(board);
        for (int v : board) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 7);
        }
    }
}

// The six pictures are laid twice in the order drawn, four to a row: 7 5 1 3, then 6 2 7 5, then 1
// 3 6 2. In the first row 7 takes place 3 and 5 place 2; 1 is refused 3 and takes 0; 3 takes 1,
// which reads 1 3 5 7. The two cards of a picture are six apart in this order, more than a row's
// length, so they fall in different rows.
TEST_F(SimilarGifts, ScriptedDrawsLayTheBoardRowByRowFromTheTopLeft) {
    // Gifts; pictures 7 5 1 3 6 2, a repeat drawn again; each row's places drawn again while taken.
    const std::vector<uint32_t> draws = {2, 6, 4, 0, 4, 2, 5, 1, 3, 2, 3, 0, 1, 3, 0, 1, 2, 0, 0, 0, 3, 2, 1};
    const struct {
        float width, height;
        std::vector<float> columns, rows;
    } windows[] = {
        {1152, 640, {336, 496, 656, 816}, {440, 275, 110}},
        {1600, 640, {560, 720, 880, 1040}, {440, 275, 110}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.width);
        setWindow(w.width, w.height);
        // The first window's play stores gifts. Without this the second would refuse the draw of
        // 2, and the scripted draws would no longer line up.
        store().remove("game_gifts_type");
        logs().clear();
        Game* game = play<Game>(draws);
        EXPECT_EQ(Random::scriptedArc4Remaining(), 0u);
        ASSERT_EQ(game->getKind(), Game::kGifts);
        EXPECT_EQ(values(game->getTurns()), (std::vector<int>{1, 3, 5, 7, 2, 7, 5, 6, 1, 2, 6, 3}));
        const auto& cards = game->getTurns().cards();
        for (size_t k = 0; k < cards.size(); ++k) {
            SCOPED_TRACE(k);
            MenuItemSpriteScale* card = cards[k].get();
            // Columns are 160 apart and centred in the window: 336 to 816 around 576, and 560 to
            // 1040 around 800. The rows do not depend on the width.
            EXPECT_EQ(card->getPosition(), Vec2(w.columns[k % 4], w.rows[k / 4]));
            EXPECT_FLOAT_EQ(card->getScale(), 0.7f);
            EXPECT_EQ(pictureOf(card), "s_gift" + std::to_string(card->getTag()) + ".png");
            EXPECT_EQ(pressedPictureOf(card), pictureOf(card));
            ASSERT_NE(card->getParent(), nullptr);
            // Each card is the only child of a parent that stands at the game's origin, so the
            // card's own position tells its place on the board.
            EXPECT_EQ(card->getParent()->getChildrenCount(), 1u);
            EXPECT_EQ(card->getParent()->getParent(), game);
            EXPECT_EQ(card->getParent()->getPosition(), Vec2(0, 0));
        }
        EXPECT_EQ(logs().count("COLOR "), 12u);
        EXPECT_EQ(logs().count("COLOR 0 : -1"), 1u);
        EXPECT_EQ(logs().count("COLOR 11 : 2"), 1u);
    }
}

TEST_F(SimilarGifts, EveryPairEarnsTheOverlaysPraiseAndTheSixthWins) {
    Game* game = play<Game>(withKind(1, plainDeal(false)));
    chainCalls.clear();
    for (int value = 1; value <= 6; ++value) {
        SCOPED_TRACE(value);
        const std::vector<MenuItemSpriteScale*> pair = cardsOf(game->getTurns(), value);
        EXPECT_EQ(tapCard(pair[0]), Strings{"cardflip.mp3"});
        const Strings pairSounds = tapCard(pair[1]);
        // The next check reads three sounds from the start of the list, so a shorter list has to
        // stop the test here.
        ASSERT_GE(pairSounds.size(), 3u);
        EXPECT_EQ(Strings(pairSounds.begin(), pairSounds.begin() + 3), (Strings{"cardflip.mp3", "magic.mp3", "praise"}));
        EXPECT_TRUE(look(2));
        seconds(0.6);
    }
    // The next game is called some time after the last pair, so time runs on before the chain is
    // read.
    seconds(5);
    EXPECT_EQ(chainCalls, Strings{"next 1"});
}

struct QuestionRow {
    const char* language;
    uint32_t kind;
    const char* text;
    Strings first;       // at 0.5 s
    // Null where the question is a single recording.
    const char* second;  // 1.88 s later, if any
};

TEST_F(SimilarGifts, TheQuestionOfTheKindIsSpokenHalfASecondAfterTheShowTheFruitsAndGiftsInTwoPartsInEnglish) {
    testing_support::writeFile(assets / "zortalo.j", R"({"match_gifts": {"fr": "Trouve les cadeaux pareils !"},
                                                        "find_twins": {"fr": "Trouve les jumeaux !"}})");
    const QuestionRow rows[] = {
        {"en", 0, "Can you find the twins?", {"can you find the twins.mp3"}, nullptr},
        {"en", 1, "Can you find the matching fruits?", {"game4-part1.mp3"}, "fruits.mp3"},
        {"en", 2, "Can you find the matching gifts?", {"game4-part1.mp3"}, "gifts.mp3"},
        {"fr", 2, "Trouve les cadeaux pareils !", {"fr_match_gifts.mp3"}, nullptr},
        {"fr", 0, "Trouve les jumeaux !", {"fr_match_kids.mp3"}, nullptr},
    };
    for (const QuestionRow& r : rows) {
        SCOPED_TRACE(r.text);
        speak(r.language);
        store().setInt("game_gifts_type", 3);  // out of the range of kinds: any kind goes
        play<Game>(withKind(r.kind, plainDeal(false)));
        ASSERT_EQ(questionLabels().size(), 1u);
        EXPECT_EQ(questionLabels()[0]->getString(), r.text);
        // The first part is due at 0.5 seconds and the second at 2.38. The looks fall at 0.45,
        // 0.55, 2.35 and 2.45, just before and just after each.
        seconds(0.45);
        EXPECT_TRUE(effects().empty());
        seconds(0.1);
        EXPECT_EQ(effects(), r.first);
        seconds(1.8);
        EXPECT_EQ(effects(), r.first);
        seconds(0.1);
        Strings whole = r.first;
        if (r.second) whole.push_back(r.second);
        EXPECT_EQ(effects(), whole);
        // The speaker asks the whole question again.
        audio().clearRecord();
        tapNode(overlay()->getSpeakerButton());
        // The speaker asks without the half-second wait, so two seconds are enough to cover the
        // 1.88 between the parts.
        seconds(2);
        EXPECT_EQ(effects(), whole);
    }
}

TEST_F(SimilarGifts, ThePartyCatalogueOffersBothPairGamesUnderTheirIdsWithThePartyOverlay) {
    SetCatalog::registerAll();
    for (int id : {Talo_Game_Similar_Gifts::kGameId, Talo_Game_Memory::kGameId}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(SetRegistry::hasGameScene("Talo", id));
        engine::Scene* scene = SetRegistry::gameScene("Talo", id);
        ASSERT_NE(scene, nullptr);
        auto* game = dynamic_cast<OverlayGame*>(scene->getChildByTag(OverlayGame::kTag));
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getGameId(), id);
        EXPECT_NE(dynamic_cast<Talo_Game*>(scene->getChildByTag(GameOverlay::kTag)), nullptr);
    }
    // The loop compared ids and overlays; these casts check that each id leads to its own class of
    // game.
    EXPECT_NE(dynamic_cast<Talo_Game_Similar_Gifts*>(
                  SetRegistry::gameScene("Talo", Talo_Game_Similar_Gifts::kGameId)->getChildByTag(OverlayGame::kTag)),
              nullptr);
    EXPECT_NE(dynamic_cast<Talo_Game_Memory*>(
                  SetRegistry::gameScene("Talo", Talo_Game_Memory::kGameId)->getChildByTag(OverlayGame::kTag)),
              nullptr);
}

}  // namespace
