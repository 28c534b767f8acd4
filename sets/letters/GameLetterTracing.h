#pragma once
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "sets/letters/LettersGameFrame.h"
#include "shell/ScratchCover.h"

namespace engine {
class ParticleSystem;
class Touch;
}  // namespace engine

// One big letter traced with a finger: the finger scratches the cover (the outline over a
// background) off a colourful picture, and the stroke counts only while it passes the letter's
// check spots in order. In the play chain it shows a random letter and hands over to the next
// game; on the whole-alphabet tracing path it traces the letter of "letterTraceCurrentLetter",
// copies every stroke at a quarter of its size into the letter's cell of the poster, and leads
// to the next letter, or after Z to the closing poster.
class GameLetterTracing : public LettersGameFrame {
public:
    static constexpr int kTouchPriority = 1;
    static constexpr float kDoneSeconds = 6.5f;
    static constexpr float kSlideSeconds = 0.6f;
    static constexpr float kPencilSeconds = 0.6f;
    static constexpr float kNameDelay = 1.7f;
    // The letter number after Z on the path.
    static constexpr int kPastLastLetter = 27;

    // On the path (mainGameType 3) the layer keeps the poster and a snapshot of it as it is now;
    // elsewhere the poster is ignored and may be null.
    static engine::Scene* scene(engine::RenderTexture* poster);
    static GameLetterTracing* create();

    // Asks the layer on show, if any, to rebuild its scene on its next frame (the return from
    // the background).
    static void restartGame();
    // Forgets the layer on show, when it is the one leaving.
    static void deleteInstance(GameLetterTracing* leaving);
    // Forgets the saved poster picture (a new path starts).
    static void forgetSavedPoster();
    static GameLetterTracing* instanceOnShow();
    static engine::RenderTexture* savedPoster();

    void onEnter() override;
    void onExit() override;

    void startGameSound(float dt) override;
    void secondGameSound(float dt);
    void checkForRestart(float dt);
    void resetSoundStop(float dt);
    void stopDrawing(float dt);
    void gameDone(float dt);

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    // A cancelled touch ends as a lifted one, so the sparkle never keeps running.
    void touchCancelled(engine::Touch* touch) override;

    int getLetterNumber() const { return letterNumber_; }
    int getStrokeNumber() const { return strokeNumber_; }
    int getWrongHits() const { return wrongHits_; }
    size_t remainingSpotCount() const { return remaining_.size(); }
    const std::vector<engine::RefPtr<engine::Sprite>>& getAllSpots() const { return allSpots_; }
    const std::vector<engine::RefPtr<engine::Sprite>>& getForbiddenSpots() const { return forbidden_; }
    engine::Sprite* getOutline() const { return outline_.get(); }
    engine::Sprite* getGuide() const { return guide_; }
    engine::Sprite* getHintStar() const { return hintStar_; }
    engine::Sprite* getEraserBrush() const { return cover_->getBrush(); }
    engine::Sprite* getPosterBrush() const { return posterBrush_.get(); }
    engine::RenderTexture* getDrawingTexture() const { return cover_->getTexture(); }
    engine::RenderTexture* getPoster() const { return poster_.get(); }
    engine::RenderTexture* getPosterSnapshot() const { return snapshot_.get(); }
    engine::ParticleSystem* getSparkle() const { return sparkle_; }

    GameLetterTracing();

private:
    void build();
    void keepPoster(engine::RenderTexture* poster);
    void addSpots();
    void addHintStar();
    // The guide of the current stroke; a later stroke without a picture shows none.
    void showGuide();
    void removeGuide();
    void processPoint(const engine::Vec2& p);
    void cutCover(const engine::Vec2& p);
    void paintPoster(const engine::Vec2& p);
    bool takeNextSpot(const engine::Vec2& p);
    void countWrongSpots(const engine::Vec2& p);
    bool hitsForbiddenSpot(const engine::Vec2& p);
    bool tooFarFromOutline(const engine::Vec2& p) const;
    void letterDone(const engine::Vec2& p);
    void startOver();
    void stopTakingTouches();
    engine::Vec2 toLayer(engine::Touch* touch) const;

    bool restartRequested_ = false;
    bool onPath_ = false;
    bool shownOnce_ = false;
    bool soundAllowed_ = true;
    bool resetInThisTouch_ = false;
    int letterNumber_ = 1;
    int strokeNumber_ = 1;
    int wrongHits_ = 0;
    int lastWrongSpot_ = -1;
    engine::Vec2 posterCell_;

    // The background and the outline, which the eraser cuts away.
    std::unique_ptr<ScratchCover> cover_;
    engine::RefPtr<engine::RenderTexture> poster_;
    engine::RefPtr<engine::RenderTexture> snapshot_;
    engine::RefPtr<engine::Sprite> posterBrush_;
    engine::RefPtr<engine::Sprite> outline_;
    engine::Sprite* hintStar_ = nullptr;
    engine::Sprite* guide_ = nullptr;
    engine::ParticleSystem* sparkle_ = nullptr;
    std::vector<engine::RefPtr<engine::Sprite>> remaining_;
    std::vector<engine::RefPtr<engine::Sprite>> forbidden_;
    std::vector<engine::RefPtr<engine::Sprite>> allSpots_;
};
