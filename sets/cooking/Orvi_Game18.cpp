/*
 * Asks for 2 to 4 breads on sorting row 18 and counts them in. neededCount draws breads_, which
 * the title and the question read afterwards. piecesAdded lays out four hidden slices, and landed
 * reveals them one by one.
 */
#include "sets/cooking/Orvi_Game18.h"

#include "engine/AudioEngine.h"
#include "engine/Sprite.h"
#include "sets/cooking/Orvi_Games.h"
#include "sets/cooking/Orvi_SortingGames.h"
#include "sets/cooking/Orvi_Utilities.h"
#include "shell/GamePictures.h"
#include "shell/SpokenNames.h"

namespace {

constexpr int kToastZ = 255;
// Filled in this order, the upper pair from left to right and then the lower pair.
const engine::Vec2 kToasts[Orvi_Game18::kBreads] = {{506, 364}, {646, 362}, {506, 320}, {646, 318}};
constexpr float kCountAfter = 1.2f;

}  // namespace

Orvi_Game18::Orvi_Game18() : Orvi_SortingGame(Orvi_SortingGames::row(18)) {}

int Orvi_Game18::neededCount() {
    breads_ = Orvi_Games::draw(3) + 2;
    if (!english()) setQuestion(Orvi_Utilities::append("qgame18-", breads_, ".mp3"));
    return breads_;
}

void Orvi_Game18::piecesAdded() {
    for (int k = 0; k < kBreads; ++k) {
        // All four are made even if only two are asked for, so landed just has to switch one on.
        engine::Sprite* toast = GamePictures::add(this, "bread1.png", kToasts[k], kToastZ);
        toast->setVisible(false);
        toasts_[static_cast<size_t>(k)] = toast;
    }
}

GameFrame::Title Orvi_Game18::title() {
    return {Orvi_Utilities::append("Can you toast ", breads_, " breads?"),
            Orvi_Utilities::append("can_you_toast_", breads_, ""), ""};
}

void Orvi_Game18::askQuestion() {
    if (english())
        askInTwoParts(kCountAfter, Orvi_Utilities::append("qgame18-2-", breads_, ".mp3"));
    else
        Orvi_SortingGame::askQuestion();
}

void Orvi_Game18::landed(DragPiece*) {
    const int placed = drag().placed();
    // The count already includes this bread: the first gives 1 and shows slice 0. A count of 0
    // would index outside the array.
    toasts_[static_cast<size_t>(placed - 1)]->setVisible(true);
    engine::AudioEngine::shared().playEffect(SpokenNames::number(placed));
}
