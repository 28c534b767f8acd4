/*
 * Shows a row in which three shapes repeat and which breaks off at a question mark, then offers
 * the same three as answers. addItems makes one draw and uses it for both the row and the answers,
 * so the shape that continues the row is among them.
 */
#include "sets/colouring/Dravo_Game14.h"

#include <array>
#include <vector>

#include "engine/Sprite.h"
#include "sets/colouring/Dravo_Shapes.h"

namespace {

constexpr int kElements = 5;
const std::array<engine::Vec2, kElements> kElementPlaces = {
    {{344, 480}, {432, 480}, {528, 480}, {624, 480}, {720, 480}}};
constexpr int kBoardZ = 255;
// The pattern rests once more before it repeats.
constexpr int kRepeatFrom = 3;
const engine::Vec2 kQuestionMarkAt{808, 480};
constexpr float kQuestionMarkSize = 80;
constexpr float kQuestionMarkScale = 0.6f;

const Dravo_SequenceGame::Sequence& shapes() {
    static const Dravo_SequenceGame::Sequence sequence{
        &Dravo_Shapes::picture,
        &Dravo_Shapes::sound,
        "Paint the shape that comes next.",
        "paint_shape_next",
        GameFrame::TitleFit::OutsideEnglish,
        0.4f,
        0.55f,
    };
    return sequence;
}

}  // namespace

Dravo_Game14* Dravo_Game14::create() { return engine::makeAutoreleased<Dravo_Game14>(); }

Dravo_Game14::Dravo_Game14() : Dravo_SequenceGame(shapes(), "qgame14.mp3") {}

void Dravo_Game14::addItems() {
    const std::vector<int> drawn = Dravo_Shapes::drawFromPool(kAnswers, "Dravo_Game14 shapes");
    addBoard();
    addAnswers(drawn, kAnswers - 1);
    for (int k = 0; k < kElements; ++k) {
        // k runs from 0 to 4 and takes shapes 0, 1, 2, 0, 1; a sixth place would take shape 2,
        // which is the kAnswers - 1 marked as right above.
        const int shape = drawn[static_cast<size_t>(k % kAnswers)];
        // Shifts the repeat by one step: k = 2 is read at step 2, k = 3 at step 4 and k = 4 at
        // step 5. kRepeatFrom has to equal kAnswers for the gap to fall between the rounds.
        const float rests = static_cast<float>(k + (k >= kRepeatFrom ? 1 : 0));
        addElement(engine::Sprite::createWithSpriteFrameName(Dravo_Shapes::picture(shape)), shape,
                   kElementPlaces[static_cast<size_t>(k)], kBoardZ, kFirstRead + kReadEvery * rests);
    }
    addQuestionMark(kQuestionMarkAt, kQuestionMarkSize, kQuestionMarkScale, kBoardZ);
}
