#pragma once
#include <array>
#include <vector>

#include "engine/Ref.h"
#include "shell/OverlayGame.h"

namespace engine {
class MenuItem;
class Scene;
class Sprite;
}  // namespace engine

// Party game 17: eight notes hang under a bar; the lit one is lowered, and tapping it lights the
// next note of the party song's first line, twelve notes in all, after which the children jump
// to the birthday song. Every tap plays its note's tone; an unlit note is corrected.
class Talo_Game_Music : public OverlayGame {
public:
    static constexpr int kGameId = 17;
    static constexpr int kNotes = 8;
    static constexpr int kTuneNotes = 12;
    // Follows the last note: no note bears it, so none is lit at the end.
    static constexpr int kEndMark = 10000;
    static constexpr int kLightTag = 10;
    static constexpr int kBarZ = 5;
    static constexpr float kRestBelowBar = 65;
    static constexpr float kLoweredBelowBar = 135;
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kSongAfter = 0.5f;

    static engine::Scene* scene();
    static Talo_Game_Music* create();

    void onEnter() override;
    void startGameSound(float dt) override;
    // The note buttons' handler.
    void noteTouched(engine::Ref* sender);
    // The song ending, after the last note.
    void birthdaySong(float dt);

    int getStep() const { return step_; }
    bool isAnswered() const { return answered_; }
    // Notes 1 to 8, left to right.
    const std::vector<engine::RefPtr<engine::MenuItem>>& getNotes() const { return notes_; }
    static engine::Node* lightOf(engine::MenuItem* note);
    float restHeight() const;
    float loweredHeight() const;

    Talo_Game_Music();

private:
    void lower(engine::MenuItem* note);

    std::array<int, kTuneNotes + 2> tune_;
    int step_ = 0;
    bool answered_ = false;
    engine::Sprite* bar_ = nullptr;
    std::vector<engine::RefPtr<engine::MenuItem>> notes_;
};
