#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "sets/catquiz/Pemb_Card.h"

namespace engine {
class Label;
}
class MenuItemSpriteScale;

// What every cat quiz question has: the cat on top of the slide on the question's background,
// the difficulty, the answer cards and the feedback. A right answer sends the cat down the
// slide with sparkles and praise and moves the quiz on 3 s later; a wrong one makes the cat
// shake its head. The question types follow its layout for the title, the speaker button and
// the spoken question.
class Pemb_Question : public engine::Layer {
public:
    static constexpr int kTouchPriority = 6;
    static constexpr int kTitleZ = 5;
    static constexpr float kTitleSize = 40;
    static constexpr float kTitleWidth = 830;
    static constexpr float kFirstAskDelay = 0.1f;
    // Later questions arrive by a 1 s slide.
    static constexpr float kLaterAskDelay = 1.1f;
    static constexpr float kNextQuestionDelay = 3;
    static constexpr float kHappyDelay = 0.01f;
    static constexpr float kWinDelay = 0.8f;
    static constexpr float kChosenFadeDelay = 0.8f;
    static constexpr float kOtherFadeDelay = 0.01f;
    static constexpr float kFadeSeconds = 0.7f;
    static constexpr int kSlideZ = 254;
    static constexpr int kCatZ = 255;
    // The slide shows at its own size on the background, which is scaled by 1.15.
    static constexpr float kSlideScale = 0.869565f;
    static constexpr const char* kRestingFrame = "Cat3.png";

    void setIsFirstQuestion(bool first) { firstQuestion_ = first; }
    bool isFirstQuestion() const { return firstQuestion_; }

    // The final right answer.
    void rightAnswer();
    // A right answer that lets the chosen card speak first: the cards fade, the praise, and the
    // right answer 0.8 s later.
    void waitForWin(float dt);
    void goDownSlide(float dt);
    void playMagic(float dt);
    // A right step that does not end the question.
    void rightAnswerNotDone();
    // The cat shakes its head; the question type says the wrong voice itself.
    void wrongAnswer();
    // The shake, the question put back in place and the wrong voice.
    void wrongAnswerNoShake();
    void playNo(float dt);
    // Every card of the card list fades out, the chosen one last.
    void fadeCards(engine::Node* chosen);

    void happy(float dt);
    void iphoneAction();
    void doneSlide();
    void changeQuestion(float dt);

    void onEnter() override;
    void onExit() override;
    // The cat meows when touched; every touch is claimed.
    bool touchBegan(engine::Touch* touch) override;

    int getDifficulty() const { return difficulty_; }
    bool isAcceptingAnswers() const { return acceptingAnswers_; }
    engine::Sprite* getCat() const { return cat_; }
    engine::ParticleSystem* getCatStars() const { return catStars_.get(); }
    const std::vector<engine::RefPtr<Pemb_Card>>& getCards() const { return cards_; }
    engine::Label* getTitle() const { return title_; }
    MenuItemSpriteScale* getSpeaker() const { return speaker_; }

protected:
    Pemb_Question() = default;

    // The built-in English title when "EN" is true, else the table's text of the key, which
    // alone is fitted to the title width.
    void addTitle(const std::string& english, const std::string& key);
    void addTitleLabel(const std::string& text, bool fit);
    // The speaker button in the visible top-right corner; it asks the question again.
    template <class T>
    void addSpeaker(void (T::*ask)(float)) {
        T* self = static_cast<T*>(this);
        ask_ = [self, ask] { (self->*ask)(0); };
        placeSpeaker();
    }
    void speakerTapped(engine::Ref* sender);
    // When the spoken question comes after the question is shown.
    float askDelay() const { return firstQuestion_ ? kFirstAskDelay : kLaterAskDelay; }
    void addCard(Pemb_Card* card) { cards_.emplace_back(card); }
    // The stored "EN", which chooses the built-in English texts and sounds.
    static bool english();
    static void playCorrectVoice();
    // A particle effect at the point that removes itself when it is over.
    static engine::ParticleSystem* burst(const char* file, const engine::Vec2& at);

    bool questionPhase_ = false;
    bool acceptingAnswers_ = false;
    bool praiseSilenced_ = false;
    engine::RefPtr<engine::Node> chosenCard_;

private:
    void placeSpeaker();
    void addSlideAndCat();
    void restCat();
    void runCatAnimation(const char* name, bool restoreFrame, unsigned times);
    float innerScale() const;

    int difficulty_ = 1;
    bool firstQuestion_ = false;
    engine::Sprite* cat_ = nullptr;
    // Kept: a burst that cannot be read removes itself at once.
    engine::RefPtr<engine::ParticleSystem> catStars_;
    std::vector<engine::RefPtr<Pemb_Card>> cards_;
    engine::Label* title_ = nullptr;
    MenuItemSpriteScale* speaker_ = nullptr;
    std::function<void()> ask_;
};
