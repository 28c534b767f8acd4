/*
 * Gives a derived game the parts of a sequence puzzle: board, elements, question mark and answers.
 * An element's value travels as its tag, from which playSoundForSprite finds the name to speak.
 * The Sequence is held by reference and is read again when a reading fires, so it must outlive the
 * game.
 */
#include "sets/colouring/Dravo_SequenceGame.h"

#include <array>

#include "engine/ActionsComposite.h"
#include "engine/ActionsInterval.h"
#include "engine/AudioEngine.h"
#include "engine/Label.h"
#include "sets/colouring/Dravo_Bounce.h"
#include "sets/colouring/Dravo_Games.h"
#include "sets/colouring/Dravo_Utilities.h"

namespace {

const std::array<engine::Vec2, Dravo_SequenceGame::kAnswers> kAnswerPlaces = {{{334, 300}, {576, 300}, {818, 300}}};
constexpr float kGrowSeconds = 0.1f;
constexpr float kNameHold = 0.4f;
const engine::Color3B kBlack{0, 0, 0};

// Built per game because the title fit comes from the sequence; the other three rules are fixed.
ColouringTapGame::Rules rules(GameFrame::TitleFit fit) {
    return {1, ColouringTapGame::Naming::Named, ColouringTapGame::Correction::Lagged, fit};
}

}  // namespace

Dravo_SequenceGame::Dravo_SequenceGame(const Sequence& sequence, std::string question)
    : ColouringTapGame(Dravo_Games::taps(), rules(sequence.fit), std::move(question)), sequence_(sequence) {}

void Dravo_SequenceGame::addBoard() { Dravo_Games::addBoard(this); }

// Elements are stored in the order of the calls, while the readings are ordered by wait alone, so
// a caller must add them in reading order with rising waits. With the header's constants the first
// two waits are 2.55 and 3.35.
void Dravo_SequenceGame::addElement(engine::Node* element, int value, const engine::Vec2& at, int z, float wait) {
    element->setTag(value);
    element->setPosition(at);
    element->setScale(sequence_.restScale);
    addChild(element, z);
    elements_.push_back(element);
    const Dravo_Bounce::Shape read{kGrowSeconds, sequence_.grownScale, kNameHold, sequence_.restScale};
    element->runAction(engine::Sequence::create(
        engine::DelayTime::create(wait), Dravo_Bounce::create(read, [this, element] { playSoundForSprite(element); })));
}

void Dravo_SequenceGame::addQuestionMark(const engine::Vec2& at, float size, float scale, int z) {
    questionMark_ = boardLabel("?", size);
    questionMark_->setPosition(at);
    questionMark_->setScale(scale);
    addChild(questionMark_, z);
}

engine::Label* Dravo_SequenceGame::boardLabel(const std::string& text, float size) {
    engine::Label* label = engine::Label::create(text, Dravo_Utilities::localFont(), size);
    label->setColor(kBlack);
    return label;
}

// Stops at the shorter of the values and the three places, so a fourth value is dropped. A right
// index past the answers shown would leave none of them right.
void Dravo_SequenceGame::addAnswers(const std::vector<int>& values, size_t right) {
    for (size_t i = 0; i < values.size() && i < kAnswerPlaces.size(); ++i)
        addItem(sequence_.picture(values[i]), kAnswerPlaces[i], 1, i == right, sequence_.name(values[i]));
}

void Dravo_SequenceGame::playSoundForSprite(engine::Node* element) {
    engine::AudioEngine::shared().playEffect(sequence_.name(element->getTag()));
}

GameFrame::Title Dravo_SequenceGame::title() const { return {sequence_.englishTitle, sequence_.key, ""}; }
