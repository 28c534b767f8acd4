/*
 * Runs a question in which the child touches one egg by its place in the line. Entering draws a
 * position word, turns it into the index of the right egg for the difficulty, lays out the eggs
 * and starts the timer that asks. The speaker button and that timer share one asking method, which
 * in English alternates between two sounds. A tap is judged by comparing the egg's V with the
 * target index, then goes on to the base's right or wrong answer.
 */
#include "sets/catquiz/Pemb_EggQuestion.h"

#include <string>

#include "engine/AudioEngine.h"
#include "engine/Menu.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"
#include "sets/catquiz/Pemb_Utilities.h"
#include "shell/DrawAgain.h"

namespace {

void play(const std::string& sound) { engine::AudioEngine::shared().playEffect(sound); }

void showFrame(engine::Node* image, engine::SpriteFrame* frame) {
    if (auto* sprite = engine::nodeCast<engine::Sprite>(image, "egg picture")) sprite->setSpriteFrame(frame);
}

}  // namespace

void Pemb_EggQuestion::onEnter() {
    Pemb_Question::onEnter();
    positionWord_ = drawPositionWord();
    target_ = targetFor(positionWord_, getDifficulty());
    addEggs();
    const EggQuestionProfile::Words& words = profile_.words[static_cast<size_t>(positionWord_)];
    addTitle(std::string("Touch ") + words.englishWords, words.textKey);
    addSpeaker(&Pemb_EggQuestion::askQuestion);
    // Repeating: the first ask cancels it.
    schedule(&Pemb_EggQuestion::askQuestion, askDelay());
}

int Pemb_EggQuestion::drawPositionWord() const {
    const bool arc4 = profile_.stream == EggQuestionProfile::Stream::Arc4;
    // Two eggs have no middle one.
    const bool twoEggs = getDifficulty() == 0;
    // Each draw gives 0, 1 or 2, and the second function refuses Middle when there are only two
    // eggs.
    return DrawAgain::until(
        [arc4] { return arc4 ? static_cast<int>(engine::Random::arc4random() % 3) : engine::Random::rand() % 3; },
        [twoEggs](int w) { return w != Middle || !twoEggs; }, First, Last, "Pemb_EggQuestion position");
}

// Turns the word into an egg index counted from the top or left. Last is egg 1 of two, 2 of three
// and 4 of five, and Middle of five is 2; in the remaining cases the word's own value is already
// the index.
int Pemb_EggQuestion::targetFor(int positionWord, int difficulty) {
    if (difficulty == 0 && positionWord == Last) return 1;
    if (difficulty == 2 && positionWord == Middle) return 2;
    if (difficulty == 2 && positionWord == Last) return 4;
    return positionWord;
}

void Pemb_EggQuestion::addEggs() {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    const EggQuestionProfile::Layout& layout = profile_.layouts[static_cast<size_t>(getDifficulty())];
    int index = 0;
    for (const engine::Vec2& at : layout.positions) {
        Pemb_Card* egg =
            Pemb_Card::cardWithSprite(engine::Sprite::createWithSpriteFrame(frames.spriteFrameByName(kEggFrame)),
                                      engine::Sprite::createWithSpriteFrame(frames.spriteFrameByName(kEggFrame)), this,
                                      &Pemb_EggQuestion::answer);
        // V counts the eggs in layout order, the same count targetFor uses, so answer can compare
        // the two directly.
        egg->setV(index++);
        egg->setScale(layout.scale);
        egg->setPosition(Pemb_Utilities::point(at.x, at.y));
        engine::Menu* menu = engine::Menu::create({egg});
        // With the menu at the origin, the egg's position also holds in the question's own
        // coordinates, where answer places the star burst.
        menu->setPosition(0, 0);
        addChild(menu, profile_.menuZ);
        addCard(egg);
    }
}

void Pemb_EggQuestion::askQuestion(float) {
    const EggQuestionProfile::Words& words = profile_.words[static_cast<size_t>(positionWord_)];
    if (!english()) {
        unschedule(&Pemb_EggQuestion::askQuestion);
        play(Pemb_Utilities::localizedSound(words.sound));
        return;
    }
    if (!questionPhase_) {
        play("hatch.mp3");
        // The repeating timer is dropped first, because the same method is now scheduled once for
        // the second part.
        unschedule(&Pemb_EggQuestion::askQuestion);
        scheduleOnce(&Pemb_EggQuestion::askQuestion, kSecondPartDelay);
        questionPhase_ = true;
    } else {
        play(words.englishSound);
        questionPhase_ = false;
    }
}

void Pemb_EggQuestion::answer(engine::Ref* sender) {
    if (!acceptingAnswers_) return;
    auto* egg = engine::nodeCast<Pemb_Card>(dynamic_cast<engine::Node*>(sender), "egg");
    if (!egg) return;
    play("Egg.mp3");
    if (egg->getV() != target_) {
        wrongAnswer();
        playNo(0);
        return;
    }
    engine::SpriteFrame* right = engine::SpriteFrameCache::shared().spriteFrameByName(kRightEggFrame);
    // Both images change, so the egg keeps its new picture while it is pressed as well.
    showFrame(egg->getNormalImage(), right);
    showFrame(egg->getSelectedImage(), right);
    addChild(burst("star.plist", egg->getPosition()));
    fadeCards(egg);
    rightAnswer();
}
