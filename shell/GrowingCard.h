#pragma once
#include <string>

#include "engine/MenuItem.h"

// A tappable card: a sprite item that grows by a step each frame while the finger is on it, up
// to a fixed growth above the scale it had when it entered, and shrinks back when the finger
// leaves, keeping its normal picture throughout. It carries the values a game keeps on it (what
// the card stands for); the sets' cards are thin classes over it (CardWithSprite).
class GrowingCard : public engine::MenuItemSprite {
public:
    static constexpr float kScaleStep = 0.02f;
    static constexpr float kGrowth = 0.2f;

    // Measures the rest scale at every entry, so a game sets the scale before adding the card.
    void onEnter() override;
    void selected() override;
    void unselected() override;

    void scaleUpBut(float dt);
    void scaleDownBut(float dt);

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
