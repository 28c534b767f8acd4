/*
 * Supplies the shared named-pick question with colours. A colour number gives the card's picture,
 * its recording and, through the table, the word in the title. The picture for the right answer is
 * prepared early: dress stores its frame name in the card, and showRight reads it back after the
 * tap. One drawn variant selects both the English title and its recording.
 */
#include "sets/catquiz/Pemb_Question7.h"

#include <algorithm>
#include <array>

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"
#include "sets/catquiz/Pemb_Utilities.h"

namespace {

constexpr int kColours = 10;

struct Colour {
    const char* englishWord;
    const char* textName;
};

// By colour number, from 1.
const std::array<Colour, kColours> kTable = {{{"red!", "red"},
                                              {"yellow!", "yellow"},
                                              {"green!", "green"},
                                              {"blue!", "blue"},
                                              {"purple!", "purple"},
                                              {"orange!", "orange"},
                                              {"black!", "black"},
                                              {"white!", "white"},
                                              {"grey!", "grey"},
                                              {"pink!", "pink"}}};

// Numbers outside 1 to 10 are clamped: 0 gives red and 11 gives pink.
const Colour& colour(int number) { return kTable[static_cast<size_t>(std::clamp(number, 1, kColours) - 1)]; }

const NamedPickProfile& profile() {
    static const NamedPickProfile grid = {
        {{{4, 2, 220, 220, 1.0f, {580, 440}}, {6, 3, 190, 190, 0.9f, {470, 440}}, {8, 4, 150, 150, 0.7f, {430, 440}}}},
        "choose.mp3",
        Pemb_NamedPickQuestion::chooseDelays(),
        NamedPickProfile::Click::Never,
        false,
    };
    return grid;
}

}  // namespace

Pemb_Question7::Pemb_Question7() : Pemb_NamedPickQuestion(profile()) {}

Pemb_Question7* Pemb_Question7::create() { return engine::makeAutoreleased<Pemb_Question7>(); }

// All ten colours are in play at each difficulty, enough for the largest grid of eight different
// cards.
std::vector<int> Pemb_Question7::deal(int cards, int) { return scatter(cards, 1, kColours); }

std::string Pemb_Question7::frameFor(int number) const { return Pemb_Utilities::append("co", number, ".png"); }

std::string Pemb_Question7::soundFor(int number) const {
    return Pemb_Utilities::localizedSound(Pemb_Utilities::append("co", number, ".mp3"));
}

void Pemb_Question7::dress(Pemb_Card* card) const {
    card->setFileName(Pemb_Utilities::append("co", card->getCardNumber(), "_1.png"));
}

void Pemb_Question7::showRight(Pemb_Card* card) {
    engine::AudioEngine::shared().playEffect("Splat.mp3");
    // Only a normal image that is a sprite can take the new frame; with another kind of node the
    // card keeps its look.
    if (auto* face = dynamic_cast<engine::Sprite*>(card->getNormalImage()))
        face->setSpriteFrame(engine::SpriteFrameCache::shared().spriteFrameByName(card->getFileName()));
    // Draws at once, so the new face is on screen before this method returns and not just at the
    // next regular frame.
    engine::Director::shared().drawScene();
}

// Gives 1 or 2; englishTitle and englishPrompt must read the number alike, or the voice would say
// another wording than the text.
int Pemb_Question7::drawVariant() const { return engine::Random::rand() % 2 + 1; }

std::string Pemb_Question7::englishTitle(int number, int variant) const {
    return std::string(variant == 1 ? "Touch " : "Choose ") + colour(number).englishWord;
}

std::string Pemb_Question7::tableTitle(int number) const {
    // The number logged is the colour number, not a question type.
    engine::log("QUESTION TEXT : %i", number);
    return Pemb_Utilities::replaceStringWithStringFromString(
        "XXXX", Pemb_Utilities::localizedString(colour(number).textName), Pemb_Utilities::localizedString("choose_x"));
}

Pemb_NamedPickQuestion::Prompt Pemb_Question7::englishPrompt(int variant) const {
    return {variant == 1 ? "touchColor_1.mp3" : "touchColor_2.mp3", 0.7f};
}
