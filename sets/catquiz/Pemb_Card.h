#pragma once
#include <string>

#include "engine/MenuItem.h"

// The cat quiz's tappable answer: a sprite item that grows by a step each frame while the finger
// is on it and shrinks back when it leaves, keeping its normal picture throughout. It carries a
// few values the question types keep on it (what the card stands for).
class Pemb_Card : public engine::MenuItemSprite {
public:
    static constexpr float kScaleStep = 0.02f;
    static constexpr float kGrowth = 0.2f;

    template <class T>
    static Pemb_Card* cardWithSprite(engine::Node* normal, engine::Node* selected, T* target,
                                     void (T::*action)(engine::Ref*)) {
        return cardWithSprite(normal, selected, nullptr, target, action);
    }
    template <class T>
    static Pemb_Card* cardWithSprite(engine::Node* normal, engine::Node* selected, engine::Node* disabled, T* target,
                                     void (T::*action)(engine::Ref*)) {
        Pemb_Card* card = withImages(normal, selected, disabled);
        card->setTarget(target, action);
        return card;
    }

    // Measures the rest scale at every entry, so a question sets the scale before adding the card.
    void onEnter() override;
    void selected() override;
    void unselected() override;

    void growStep(float dt);
    void shrinkStep(float dt);

    bool isPressed() const { return pressed_; }
    bool isScaling() const { return scaling_; }
    float getScaleBase() const { return scaleBase_; }
    float getScaleMax() const { return scaleMax_; }

    void setFileName(const std::string& name) { fileName_ = name; }
    const std::string& getFileName() const { return fileName_; }
    void setSoundFile(const std::string& name) { soundFile_ = name; }
    const std::string& getSoundFile() const { return soundFile_; }
    void setCardNumber(int number) { cardNumber_ = number; }
    int getCardNumber() const { return cardNumber_; }
    void setCardID(int id) { cardId_ = id; }
    int getCardID() const { return cardId_; }
    void setIsColor(bool color) { isColor_ = color; }
    bool getIsColors() const { return isColor_; }
    void setV(int v) { v_ = v; }
    int getV() const { return v_; }

private:
    static Pemb_Card* withImages(engine::Node* normal, engine::Node* selected, engine::Node* disabled);

    bool pressed_ = false;
    bool scaling_ = false;
    std::string fileName_;
    std::string soundFile_;
    int cardNumber_ = 0;
    int cardId_ = 0;
    bool isColor_ = false;
    int v_ = 0;
    float scaleMax_ = 0;
    float scaleBase_ = 0;
};
