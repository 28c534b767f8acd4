/*
 * Runs the pattern games, numbers at two levels, fruit and shapes, through the same tests, each
 * from a table row with scripted draws and the values, tags and places that should come of them. A
 * game draws five different values, then one of them for each cell of a square grid. A small model
 * shows the finished pattern, and five cards are dragged onto the cells to repeat it. Spoken names
 * and logged tags differ from game to game and are tested apart from the table.
 */
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "harness/DrawRecorder.h"
#include "sets/numbers/games/Sulo_Game_Make_Pattern.h"
#include "sets/numbers/games/Sulo_Game_Make_Pattern_Fruit.h"
#include "sets/numbers/games/Sulo_Game_Make_Pattern_Shapes.h"
#include "NumbersGameHarness.h"

namespace {

using engine::Vec2;

constexpr float kPicture = 120;

// A member of the pattern family with its values drawn, at 1152 by 640.
struct PatternRow {
    const char* what;
    int game;
    int level;
    // Counted from the lowest value of the range. Each row repeats one draw, which is passed over,
    // so six draws give five values: at normal 3, 3, 0, 9, 5, 7 give 4, 1, 10, 6, 8. At advanced
    // the range starts at 11, and 0, 19, 5 give 11, 30, 16.
    std::vector<uint32_t> valueDraws;
    std::vector<int> values;
    // Equal to the values except for shapes, where value 6, for one, has tag 10.
    std::vector<int> tags;  // of the values
    const char* picture;
    int side;
    Vec2 topLeft;
    Vec2 model;
};

// Lets the test framework print a row by its name and not by its bytes.
void PrintTo(const PatternRow& row, std::ostream* os) { *os << row.what; }

const PatternRow kNumbersNormal{"NumbersAtNormal", 33, 0, {3, 3, 0, 9, 5, 7}, {4, 1, 10, 6, 8}, {4, 1, 10, 6, 8}, "sq",
                                4, {416, 495}, {216, 408}};
const PatternRow kNumbersAdvanced{
    "NumbersAtAdvanced", 33, 1, {0, 19, 5, 5, 12, 7}, {11, 30, 16, 23, 18}, {11, 30, 16, 23, 18}, "sq", 4, {416, 495},
    {216, 408}};
// The fruit and shape games read no level.
const PatternRow kFruit{"Fruit", 30, 1, {6, 0, 6, 2, 4, 3}, {7, 1, 3, 5, 4}, {7, 1, 3, 5, 4}, "cardf", 3, {471, 475},
                        {296, 395}};
const PatternRow kShapes{"Shapes", 34, 1, {5, 0, 1, 1, 2, 3}, {6, 1, 2, 3, 4}, {10, 3, 5, 6, 8}, "cardsh", 4,
                         {416, 495}, {216, 408}};

std::string picture(const PatternRow& row, int value) { return row.picture + std::to_string(value) + ".png"; }

class PatternGames : public testing_support::NumbersGameHarness,
                     public ::testing::WithParamInterface<PatternRow> {
protected:
    void SetUp() override {
        NumbersGameHarness::SetUp();
        auto& cache = engine::TextureCache::shared();
        cache.addVirtual("sq-empty.png", engine::Size(kPicture, kPicture));
        for (int n = 1; n <= 30; ++n) {
            const std::string name = std::to_string(n) + ".png";
            for (const char* kind : {"sq", "cardf", "cardsh"})
                cache.addVirtual(kind + name, engine::Size(kPicture, kPicture));
        }
        engine::Director::shared().setRenderer(&recorder);
    }
    void TearDown() override {
        engine::Director::shared().setRenderer(nullptr);
        NumbersGameHarness::TearDown();
    }
    // The cells take the values at these indexes, in row order; the rest at index 0.
    PatternGame* start(const PatternRow& row, std::vector<uint32_t> cellDraws) {
        // Pads to one draw for each cell: 9 on the fruit grid, 16 on the others.
        cellDraws.resize(static_cast<size_t>(row.side * row.side), 0);
        // The values come before the cells, in the order the game draws them. The level is stored
        // before the game is built, since the range of the numbers depends on it.
        std::vector<uint32_t> draws = row.valueDraws;
        draws.insert(draws.end(), cellDraws.begin(), cellDraws.end());
        store().setInt("Sulo_Difficulty", row.level);
        PatternGame* game = nullptr;
        switch (row.game) {
            case Sulo_Game_Make_Pattern::kGameId: game = play<Sulo_Game_Make_Pattern>(draws); break;
            case Sulo_Game_Make_Pattern_Fruit::kGameId: game = play<Sulo_Game_Make_Pattern_Fruit>(draws); break;
            default: game = play<Sulo_Game_Make_Pattern_Shapes>(draws); break;
        }
        addBelow();
        // The opening sounds pass and are forgotten, so a test counts from its first drop.
        seconds(1);
        audio().clearRecord();
        return game;
    }
    static DragPiece* cardOf(PatternGame* game, int index) { return game->pieces()[static_cast<size_t>(index)].get(); }
    static int filledCells(PatternGame* game) {
        int filled = 0;
        for (engine::Sprite* cell : game->getFrames()) filled += ModelAndFrames::isFilled(cell) ? 1 : 0;
        return filled;
    }
    // Cells stand 100 apart, and y falls from row to row: from (416, 495), row 1 and column 2 is
    // at (616, 395).
    static Vec2 cellPlace(const PatternRow& row, int r, int c) { return row.topLeft + Vec2(100.0f * c, -100.0f * r); }

    testing_support::DrawRecorder recorder;
};

TEST_P(PatternGames, TheGridTakesItsCellsFromFiveDifferentValuesAndTheModelShowsThemShrunk) {
    const PatternRow& row = GetParam();
    // Index 4 twice, then 0 1 2 3 around.
    std::vector<uint32_t> cellDraws = {4, 9};
    // The 9 above also gives index 4, as 9 % 5 is 4. The draws added here stay below 4, which
    // leaves that index to the first two cells.
    for (int i = 2; i < row.side * row.side; ++i) cellDraws.push_back(static_cast<uint32_t>(i % 4));
    PatternGame* game = start(row, cellDraws);
    // Nothing left over means that the grid took exactly one draw for each cell.
    EXPECT_EQ(engine::Random::scriptedArc4Remaining(), 0u);
    EXPECT_EQ(game->getValues(), row.values);

    engine::RenderTexture* model = game->getModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->getPosition(), row.model);
    EXPECT_FLOAT_EQ(model->getScale(), 0.6f);
    EXPECT_EQ(model->getPixelSize(), engine::Size(1152, 640));
    EXPECT_TRUE(recorder.into(model, "sq-empty.png").empty());

    const size_t cells = static_cast<size_t>(row.side * row.side);
    ASSERT_EQ(game->getFrames().size(), cells);
    ASSERT_EQ(game->getCells().size(), cells);
    for (size_t i = 0; i < cells; ++i) {
        SCOPED_TRACE(i);
        const int index = static_cast<int>(cellDraws[i] % 5);
        const int r = static_cast<int>(i) / row.side, c = static_cast<int>(i) % row.side;
        engine::Sprite* cell = game->getFrames()[i];
        EXPECT_EQ(game->getCells()[i], row.values[index]);
        EXPECT_EQ(cell->getTag(), row.tags[index]);
        EXPECT_EQ(cell->getPosition(), cellPlace(row, r, c));
        EXPECT_FLOAT_EQ(cell->getScale(), 0.65f);
        EXPECT_EQ(cell->getOpacity(), 255);
        // The cell holds its picture from the start, hidden until the cell is filled.
        engine::Sprite* inner = ModelAndFrames::innerOf(cell);
        ASSERT_NE(inner, nullptr);
        EXPECT_FALSE(inner->isVisible());
        EXPECT_EQ(inner->getTexture()->getName(), picture(row, row.values[index]));
    }
    // Each value's picture on the model where its cells stand.
    for (int index = 0; index < 5; ++index) {
        // The model's texture is as large as the window and holds the pictures at the places of
        // the grid's cells, each 120 * 0.65 = 78 wide; the model's own scale of 0.6 does the
        // shrinking.
        std::vector<Vec2> expected;
        for (size_t i = 0; i < cells; ++i)
            if (static_cast<int>(cellDraws[i] % 5) == index)
                expected.push_back(cellPlace(row, static_cast<int>(i) / row.side, static_cast<int>(i) % row.side));
        std::vector<Vec2> drawn;
        for (const auto& q : recorder.into(model, picture(row, row.values[index]))) {
            drawn.push_back(q.centre);
            EXPECT_EQ(q.size, engine::Size(78, 78));
        }
        EXPECT_EQ(drawn, expected) << index;
    }

    ASSERT_EQ(game->pieces().size(), 5u);
    for (int j = 0; j < 5; ++j) {
        SCOPED_TRACE(j);
        DragPiece* card = cardOf(game, j);
        EXPECT_EQ(card->getTag(), row.tags[j]);
        EXPECT_EQ(card->getTexture()->getName(), picture(row, row.values[j]));
        EXPECT_EQ(card->getPosition(), Vec2(316 + 125.0f * j, 78));
        EXPECT_FLOAT_EQ(card->getScale(), 0.65f);
    }
}

TEST_P(PatternGames, AStreamThatNeverFitsStillDrawsFiveDifferentValuesOfTheRange) {
    const PatternRow& row = GetParam();
    PatternRow stuck = row;
    // 3000 zeros offer the same value again and again, so the other four have to be found without
    // a fitting draw. The smallest must be the bottom of the range, 11 or 1, which is what a draw
    // of 0 gives.
    stuck.valueDraws.assign(3000, 0);
    PatternGame* game = start(stuck, {});
    const std::set<int> values(game->getValues().begin(), game->getValues().end());
    EXPECT_EQ(values.size(), 5u);
    EXPECT_EQ(*values.begin(), row.values == kNumbersAdvanced.values ? 11 : 1);
    for (int cell : game->getCells()) EXPECT_EQ(values.count(cell), 1u);
}

TEST_P(PatternGames, ACardWhoseValueIsNotInThePatternIsWrongOnEveryCell) {
    const PatternRow& row = GetParam();
    // Index 4 is never drawn for a cell.
    std::vector<uint32_t> cellDraws;
    for (int i = 0; i < row.side * row.side; ++i) cellDraws.push_back(static_cast<uint32_t>(i % 4));
    PatternGame* game = start(row, cellDraws);
    DragPiece* stranger = cardOf(game, 4);
    // The stranger's home is x 316 + 4 * 125 = 816. Held for 0.2 seconds it grows to 0.8, and
    // within 0.6 seconds of a wrong drop it is home at its old size, ready for the next cell.
    for (engine::Sprite* cell : game->getFrames()) {
        press(1, stranger->getPosition());
        seconds(0.2);
        EXPECT_FLOAT_EQ(stranger->getScale(), 0.8f);
        moveTo(1, cell->getPosition());
        release(1);
        seconds(0.6);
        EXPECT_EQ(stranger->getPosition(), Vec2(816, 78));
        EXPECT_FLOAT_EQ(stranger->getScale(), 0.65f);
    }
    EXPECT_EQ(filledCells(game), 0);
    EXPECT_EQ(countOf("correction"), game->getFrames().size());
    EXPECT_EQ(countOf("magic.mp3"), 0u);
}

TEST_P(PatternGames, ACardNextToAFilledCellOfItsKindIsWrongThoughItOverlapsAnEmptyOneFurtherOff) {
    const PatternRow& row = GetParam();
    // The first two cells of the top row both take the first value.
    PatternGame* game = start(row, {0, 0, 1, 2});
    DragPiece* card = cardOf(game, 0);
    const Vec2 first = cellPlace(row, 0, 0), second = cellPlace(row, 0, 1);
    dropAt(card, first);
    ASSERT_TRUE(ModelAndFrames::isFilled(game->getFrames()[0]));
    seconds(0.3);

    // The nearest cell decides, filled or not. At 0.4 of the 100 between them the card is 40 from
    // the filled cell and 60 from the empty one, which it still overlaps, being 78 wide. At 0.6
    // the distances swap and the empty cell is filled.
    dropAt(card, first + (second - first) * 0.4f);
    EXPECT_FALSE(ModelAndFrames::isFilled(game->getFrames()[1]));
    seconds(0.6);
    EXPECT_EQ(filledCells(game), 1);
    EXPECT_EQ(countOf("correction"), 1u);

    // Nearer the empty one it fills it.
    dropAt(card, first + (second - first) * 0.6f);
    EXPECT_TRUE(ModelAndFrames::isFilled(game->getFrames()[1]));
}

TEST_P(PatternGames, TheCardsNeverRunOutAndTheLastRightDropEndsTheGame) {
    const PatternRow& row = GetParam();
    PatternGame* game = start(row, {0, 1, 2, 3, 4});
    const int cells = row.side * row.side;
    for (int i = 0; i < cells; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(game->isFinished());
        // The five values differ, so this finds the one card that fits; the same card serves again
        // for later cells of its value.
        const int index = static_cast<int>(std::find(row.values.begin(), row.values.end(), game->getCells()[i]) -
                                           row.values.begin());
        DragPiece* card = cardOf(game, index);
        const Vec2 home = card->getPosition();
        dropAt(card, game->getFrames()[i]->getPosition());
        EXPECT_TRUE(ModelAndFrames::isFilled(game->getFrames()[i]));
        // Home at once, growing back into view.
        EXPECT_EQ(card->getPosition(), home);
        EXPECT_LT(card->getScale(), 0.65f);
        EXPECT_TRUE(card->isVisible());
        seconds(0.25);
        EXPECT_FLOAT_EQ(card->getScale(), 0.65f);
        // The praise comes before the next drop.
        seconds(0.3);
    }
    EXPECT_TRUE(game->isFinished());
    EXPECT_EQ(game->getFilled(), cells);
    seconds(0.5);
    EXPECT_EQ(countOf("praise"), static_cast<size_t>(cells));
    // Until now the game has kept touches from the layer below. Once finished it lets them
    // through, even a press on a card.
    EXPECT_EQ(below->touches, 0);
    press(3, cardOf(game, 0)->getPosition());
    release(3);
    EXPECT_EQ(below->touches, 1);
    seconds(0.85 + 3.5);
    EXPECT_EQ(chainCalls, (std::vector<std::string>{"next 2"}));
}

TEST_P(PatternGames, TheOverlayReactsHalfASecondAfterADrop) {
    const PatternRow& row = GetParam();
    PatternGame* game = start(row, {0, 1});
    // Cell 0 holds the first value, so card 1 is wrong there and card 0 right. Either verdict
    // waits half a second before it is heard.
    dropAt(cardOf(game, 1), game->getFrames()[0]->getPosition());
    EXPECT_TRUE(pending(&GameOverlay::wrongAnswer));
    seconds(0.5);
    EXPECT_EQ(countOf("correction"), 1u);
    dropAt(cardOf(game, 0), game->getFrames()[0]->getPosition());
    EXPECT_TRUE(pending(&GameOverlay::rightAnswer));
    EXPECT_EQ(countOf("praise"), 0u);
    seconds(0.5);
    EXPECT_EQ(countOf("praise"), 1u);
}

// The row's name becomes part of the test's name, so it has to do without spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Table, PatternGames, ::testing::Values(kNumbersNormal, kNumbersAdvanced, kFruit, kShapes),
                         [](const ::testing::TestParamInfo<PatternRow>& info) { return std::string(info.param.what); });

struct NameRow {
    const PatternRow* pattern;
    const char* language;
    // Said for the first card and for the second (the sound of its value, or nothing).
    const char* first;
    const char* second;
};

// Used with TEST_F, so there is no current parameter: tests hand rows to start() themselves and
// must not call GetParam().
class PatternNames : public PatternGames {};

TEST_F(PatternNames, EveryDropSaysTheCardsNameByItsGameAndTheFruitOnlyInEnglish) {
    const NameRow rows[] = {
        {&kNumbersNormal, "en", "4.mp3", "1.mp3"},     {&kNumbersNormal, "fr", "fr_4.mp3", "fr_1.mp3"},
        {&kFruit, "en", "cardf7.mp3", "cardf1.mp3"},   {&kFruit, "fr", "", ""},
        {&kShapes, "en", "shape10.mp3", "shape3.mp3"}, {&kShapes, "fr", "fr_st10.mp3", "fr_st3.mp3"},
    };
    for (const NameRow& r : rows) {
        SCOPED_TRACE(std::string(r.pattern->what) + " " + r.language);
        speak(r.language);
        PatternGame* game = start(*r.pattern, {0, 0});
        // Right, then wrong on a cell of another value.
        dropAt(cardOf(game, 0), game->getFrames()[0]->getPosition());
        seconds(0.6);
        dropAt(cardOf(game, 1), game->getFrames()[1]->getPosition());
        seconds(0.6);
        // A right drop gives magic, name, click and praise; a wrong one has no magic and ends in
        // the correction. Shapes are named by tag, so value 6 is shape10.mp3. An empty name adds
        // nothing to the list.
        std::vector<std::string> expected = {"magic.mp3"};
        if (*r.first) expected.push_back(r.first);
        expected.insert(expected.end(), {"click.mp3", "praise"});
        if (*r.second) expected.push_back(r.second);
        expected.insert(expected.end(), {"click.mp3", "correction"});
        EXPECT_EQ(soundsInAnyLanguage(), expected);
    }
}

TEST_F(PatternNames, TheShapeGameLogsBothTagsOnEveryDrop) {
    PatternGame* game = start(kShapes, {0, 2});
    logs().clear();
    // Cell 1 holds index 2 with tag 5 and the card is index 1 with tag 3, so s is the cell's tag
    // and a the card's. The drop is wrong and is logged all the same.
    dropAt(cardOf(game, 1), game->getFrames()[1]->getPosition() + Vec2(5, 5));
    EXPECT_TRUE(logs().contains("TAGS : s : 5   a  : 3"));
    PatternGame* numbers = start(kNumbersNormal, {0, 2});
    logs().clear();
    dropAt(cardOf(numbers, 1), numbers->getFrames()[1]->getPosition());
    EXPECT_FALSE(logs().contains("TAGS"));
}

}  // namespace
