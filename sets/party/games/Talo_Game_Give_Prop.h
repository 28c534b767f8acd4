#pragma once
#include "shell/DragPieces.h"
#include "shell/SpokenQuestion.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// Party game 12: a kid (never the last play's) at the bottom and three props above it, a
// mustache, a pair of glasses and a hat; the child drags the one asked for onto the kid, where
// it snaps into its place on the face or head and wins the game. Any other drop glides back with
// the correction.
class Talo_Game_Give_Prop : public DragPieces {
public:
    static constexpr int kGameId = 12;
    static constexpr int kProps = 3;
    static constexpr int kKids = 7;
    static constexpr const char* kKidKey = "last_kid_prop";
    static constexpr float kSecondPartAfter = 1.02f;

    static engine::Scene* scene();
    static Talo_Game_Give_Prop* create();
    Talo_Game_Give_Prop();

    void onEnter() override;
    // In English in two parts, the prop's name last; elsewhere one sound.
    void startGameSound(float dt) override;

    // 1 the mustache, 2 the glasses, 3 the hat.
    int getAsked() const { return asked_; }
    int getKidPicture() const { return kidPicture_; }
    engine::Sprite* getKid() const { return kid_; }
    // Where the asked prop sits on the kid; invisible.
    engine::Sprite* getMarker() const { return marker_; }

protected:
    void dropped(DragPiece* prop, const engine::Vec2& p) override;

private:
    int asked_;
    int kidPicture_ = 0;
    engine::Sprite* kid_ = nullptr;
    engine::Sprite* marker_ = nullptr;
    SpokenQuestion question_;
};
