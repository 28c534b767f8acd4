#pragma once
#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class Label;
class Ref;
class Scene;
class Sprite;
}  // namespace engine
class MenuItemSpriteScale;
class Vesk_Cat;

// The frame every letters game builds on: background, title bar with back and speaker
// buttons, title, the cat, and the spoken question half a second after the game is shown. The
// layer sits at the window's lower-left corner and lays the frame out on the visible area, so
// the frame keeps to the window's edges on every window shape. Games add its elements in the
// order and at the time their own layout wants.
class LettersGameFrame : public engine::Layer {
public:
    static constexpr float kTitleWidth = 750;
    static constexpr float kQuestionDelay = 0.5f;

    // A new scene holding the game at the window's corner, scaled by the inner-layer scale.
    static engine::Scene* sceneWith(LettersGameFrame* game);

    void onEnter() override;

    // The game's spoken question; the speaker button and the timer after the show call it.
    virtual void startGameSound(float dt) = 0;
    void btnTappedBack(engine::Ref* sender);
    void btnTappedSpeaker(engine::Ref* sender);
    // The next game of the play chain.
    void winGame(float dt);

    // The window in the layer's design units.
    const engine::Size& visibleSize() const { return visible_; }
    Vesk_Cat* getCat() const { return cat_; }
    MenuItemSpriteScale* getBackButton() const { return backButton_; }
    MenuItemSpriteScale* getSpeakerButton() const { return speakerButton_; }
    engine::Sprite* getTitleBar() const { return titleBar_; }
    engine::Label* getTitleLabel() const { return titleLabel_; }

protected:
    LettersGameFrame();

    // The whole frame in its usual order; the background's and the cat's z are the game's.
    void addFrame(const std::string& englishTitle, const std::string& titleKey, int backgroundZ, int catZ);
    engine::Sprite* addBackground(int z);
    void addTitleBar();
    // The back and speaker buttons in one menu.
    void addButtons();
    // The English title in English, the table's text under the key otherwise; shrunk to fit.
    engine::Label* addTitle(const std::string& englishTitle, const std::string& titleKey);
    // A title whose text the game builds itself; shrunk to fit like the others.
    engine::Label* addTitleText(const std::string& text);
    Vesk_Cat* addCat(int z);

private:
    engine::Size visible_;
    Vesk_Cat* cat_ = nullptr;
    MenuItemSpriteScale* backButton_ = nullptr;
    MenuItemSpriteScale* speakerButton_ = nullptr;
    engine::Sprite* titleBar_ = nullptr;
    engine::Label* titleLabel_ = nullptr;
};
