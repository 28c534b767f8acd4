#pragma once
#include "shell/OverlayGame.h"
#include "shell/SpokenQuestion.h"
#include "shell/TapAnswers.h"

namespace engine {
class MenuItem;
class Ref;
class RenderTexture;
class Scene;
class Sprite;
}  // namespace engine

// Party game 13: two kids in party props pose in a photo booth with three cameras; the child taps
// the camera asked for. The right one flashes, the booth shrinks away and the photo of the kids,
// taken when the game was set up, swings up into view. Wrong cameras are corrected as often as
// they are tapped.
class Talo_Game_Take_Picture : public OverlayGame {
public:
    static constexpr int kGameId = 13;
    static constexpr int kCameras = 3;
    static constexpr int kKidPictures = 7;
    static constexpr float kSnapshotScale = 0.5f;
    static constexpr float kSnapshotLower = 12;
    static constexpr float kBoothScale = 0.93f;
    static constexpr float kEndAfter = 0.7f;
    static constexpr int kFlashZ = 1000;

    static engine::Scene* scene();
    static Talo_Game_Take_Picture* create();
    Talo_Game_Take_Picture();

    void onEnter() override;
    // In English the side's word follows 1.66 s after the question; elsewhere one sound.
    void startGameSound(float dt) override;
    // The right camera's ending: stars and the won game.
    void endGame(float dt);

    // 0 left, 1 middle, 2 right.
    int getRightCamera() const { return right_; }
    int getKid(int i) const { return kids_[i]; }
    engine::Sprite* getBooth() const { return booth_; }
    engine::Sprite* getPhoto() const { return photo_; }
    engine::RenderTexture* getSnapshot() const { return snapshot_; }
    const TapAnswers& getAnswers() const { return answers_; }

private:
    void addKids();
    void takeSnapshot();
    void addCameras();
    void tapCamera(engine::Ref* sender);
    void rightAnswer(engine::MenuItem* camera);
    void wrongAnswer(engine::MenuItem* camera);

    // The booth holds the kids, their props and the cameras' menu.
    engine::Sprite* booth_;
    engine::Sprite* photo_ = nullptr;
    engine::RenderTexture* snapshot_ = nullptr;
    int kids_[2] = {0, 0};
    int right_ = 0;
    TapAnswers answers_;
    SpokenQuestion question_;
};
