#pragma once
#include "engine/Layer.h"
#include "engine/Scene.h"

namespace engine {
class Sprite;
}
class Pemb_Question;

// The scene the cat quiz is played in: a series of three questions, each of a type drawn among
// those switched on, then the stamp reward. Each question comes with its own background, title
// bar and back button; every question after the first slides in from above while the one
// before slides out below.
class Pemb_GameScene : public engine::Scene {
public:
    // The inner layer's child that is the current question's background, and the one before it.
    static constexpr int kBackgroundTag = 66;
    static constexpr int kOldBackgroundTag = 67;
    static constexpr int kFirstZ = 255;
    static constexpr int kQuestionsPerSeries = 3;
    static constexpr float kSlideSeconds = 1;
    static constexpr float kSlideEaseRate = 2;
    static constexpr float kBackgroundScale = 1.15f;
    static constexpr float kMusicVolume = 0.4f;

    static Pemb_GameScene* create();
    // The window's top edge in the design units of an inner layer (its scale and letterbox offset).
    static float visibleTop(const engine::Node* inner);

    // Ends the current question and begins the next, or opens the reward after the third.
    void newQuestion();
    void menuBack(engine::Ref* sender);
    // The end of a slide: the node goes, its actions and timers with it.
    void deleteQuestion(engine::Node* node);

    void onEnter() override;
    void onExit() override;

    engine::Layer* getInnerLayer() const { return innerLayer_; }
    Pemb_Question* getCurrentQuestion() const { return currentQuestion_.get(); }
    Pemb_Question* getOldQuestion() const { return oldQuestion_.get(); }
    int getQuestionCount() const { return questionCount_; }
    int getLastType() const { return lastType_; }
    int getZCounter() const { return zCounter_; }
    bool areRepeatsAllowed() const { return repeatsAllowed_; }

private:
    void startMusic() const;
    void addFrame(Pemb_Question* question);
    engine::Sprite* addBackground();
    void slide(engine::Node* node, bool removeAfter);

    bool backEnabled_ = false;
    int zCounter_ = kFirstZ;
    engine::Layer* innerLayer_ = nullptr;
    int lastType_ = -1;
    engine::RefPtr<Pemb_Question> oldQuestion_;
    engine::RefPtr<Pemb_Question> currentQuestion_;
    bool started_ = false;
    int questionCount_ = 0;
    bool repeatsAllowed_ = false;
};
