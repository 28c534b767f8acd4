#pragma once
#include <vector>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Ref.h"

namespace engine {
class Scene;
class Sprite;
class Touch;
}  // namespace engine
class MenuItemSpriteScale;

// The flashcards browser: a strip of the 26 letter cards, sometimes with the surprise card
// among them. The card in the middle is shown large and the others shrink with their distance
// from it; a swipe or the arrows move the strip, which always comes to rest with one card in the
// middle and names its letter. A tap on the middle card turns it to its picture and word; a card
// that leaves the middle turns back by itself. A card's opacity marks its state: 255 resting,
// 254 turning (the frame update leaves its scale alone until the turn is over).
class GameFlashcards : public engine::Layer {
public:
    static constexpr float kCardSpacing = 300;
    static constexpr float kDragFactor = 1.45f;
    // A touch that travels farther than this from its start is a drag, not a tap.
    static constexpr float kTapSlop = 12;
    // Cards at most this wide show their letter again.
    static constexpr float kTurnBackScale = 0.8f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr uint8_t kResting = 255;
    static constexpr uint8_t kTurning = 254;
    static constexpr int kLetterTag = 1;

    static engine::Scene* scene();
    static GameFlashcards* create();
    GameFlashcards();

    void onExit() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    // Ends the touch as one lifted off every card: a drag still snaps, nothing is turned.
    void touchCancelled(engine::Touch* touch) override;

    void setupCards();
    void updateCards(float dt);
    void startHand(float dt);
    // Switches a card between its letter side and its picture side, and speaks the new side.
    void changeImages(engine::Node* card);
    // Brings the card nearest the middle to the middle.
    void adjustCards();
    // Names the letter of the card in the middle once the strip has come to rest.
    void afterAutoCenter(engine::Node* card);
    void btnTappedPrevious(engine::Ref* sender);
    void btnTappedNext(engine::Ref* sender);
    void btnTappedBack(engine::Ref* sender);

    const engine::Size& visibleSize() const { return visible_; }
    const std::vector<engine::RefPtr<engine::Sprite>>& getCards() const { return cards_; }
    engine::Sprite* getHand() const { return hand_; }
    MenuItemSpriteScale* getPreviousButton() const { return previousButton_; }
    MenuItemSpriteScale* getNextButton() const { return nextButton_; }
    MenuItemSpriteScale* getBackButton() const { return backButton_; }
    bool isTouching() const { return touching_; }

private:
    void build();
    void addButtons();
    void addHand();
    engine::Sprite* makeCard(int number, bool caps, bool mixed) const;
    void turn(engine::Sprite* card);
    // Every card moves by dx; the strip then snaps.
    void step(float dx);
    engine::Vec2 toLayer(engine::Touch* touch) const;
    void endTouch(const engine::Vec2& at, bool lifted);

    engine::Size visible_;
    std::vector<engine::RefPtr<engine::Sprite>> cards_;
    float lastTouchX_ = 0;
    engine::Vec2 touchStart_;
    bool moved_ = false;
    bool touching_ = false;
    engine::Sprite* hand_ = nullptr;
    MenuItemSpriteScale* previousButton_ = nullptr;
    MenuItemSpriteScale* nextButton_ = nullptr;
    MenuItemSpriteScale* backButton_ = nullptr;
};
