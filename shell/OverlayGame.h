#pragma once
#include "engine/Layer.h"
#include "shell/SetServices.h"

namespace engine {
class Scene;
class Touch;
}  // namespace engine
class GameOverlay;

// The layer every party and numbers game is (tag 1 in its scene, beside the set's overlay, tag 2).
// Both sit at the scene's origin with the inner layer's scale and no margin, so the game's design
// units are the overlay's. The game knows its id, the visible area W by H in design units, and,
// once shown, the overlay; its spoken question is asked 0.5 s after the show and again by the
// overlay's speaker. A game that takes touches calls takeTouches when shown: it is served after
// the overlay's buttons and gives its touches up when it leaves.
//
// Pictures whose names already carry the set word ("Talo_can3.png", "Talo_memory-back.png",
// "Sulo_stamper_1.png") are the files the plain-named sprites were made from: swap or preload them
// through the engine's texture cache, which adds no prefix, never through picture-from-file
// creation, which would add the set word a second time.
class OverlayGame : public engine::Layer {
public:
    static constexpr int kTag = 1;
    static constexpr float kQuestionDelay = 0.5f;
    // What the speaker passes to startGameSound.
    static constexpr float kSpeakerDt = 0.01f;
    // How long most games wait before the overlay reacts to a tap or a drop.
    static constexpr float kReactionDelay = 0.5f;

    // A new scene of the game (tag 1) and its overlay (tag 2), both anchored at their origin and
    // scaled as the set's inner layer.
    static engine::Scene* sceneWith(OverlayGame* game, GameOverlay* overlay);
    // The same with a new game and a new overlay of the set: a game's whole scene().
    template <class Game, class Overlay>
    static engine::Scene* sceneOf() {
        return sceneWith(Game::create(), Overlay::create());
    }
    // The window in a set's design units ("retina" would double it; it is never set).
    static engine::Size visibleSizeOf(SetId set);

    // Finds the overlay and schedules the spoken question. Games that override it call it first.
    void onEnter() override;

    // Plays the game's spoken question; dt is not used.
    virtual void startGameSound(float dt) = 0;

    int getGameId() const { return gameId_; }
    const engine::Size& visibleSize() const { return visible_; }
    // Null, logged when shown, outside a scene built by sceneWith.
    GameOverlay* getOverlay() const { return overlay_; }

protected:
    OverlayGame(SetId set, int gameId);

    // Targeted touches at priority 1 that swallow what they claim, from now until the game leaves.
    void takeTouches();
    // One of the overlay's steps (rightAnswer, wrongAnswer, preFinalAnswer) as a one-shot timer
    // of the overlay, so it ends with the scene; nothing without an overlay. Scheduling a step that
    // is still pending only changes its delay.
    void scheduleOnOverlay(void (GameOverlay::*step)(float), float delay) const;
    // The touch in the game's design units.
    engine::Vec2 touchPoint(const engine::Touch* touch) const;

private:
    int gameId_;
    engine::Size visible_;
    GameOverlay* overlay_ = nullptr;
};
