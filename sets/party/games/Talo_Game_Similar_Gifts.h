#pragma once
#include "shell/OverlayGame.h"
#include "shell/PairTurns.h"
#include "shell/SpokenQuestion.h"

namespace engine {
class Ref;
class Scene;
}  // namespace engine

// Party game 4: twelve pictures face up in three rows of four, six pairs of children's faces
// (find the twins), fruit bowls or gifts, a kind unlike the last play's. The child finds the
// pairs two pictures at a time; the sixth pair wins.
class Talo_Game_Similar_Gifts : public OverlayGame {
public:
    static constexpr int kGameId = 4;
    static constexpr float kCardScale = 0.7f;
    static constexpr float kSecondPartAfter = 1.88f;
    enum Kind { kTwins, kFruits, kGifts, kKinds };

    static engine::Scene* scene();
    static Talo_Game_Similar_Gifts* create();

    void onEnter() override;
    void startGameSound(float dt) override;
    // The English fruits or gifts question's last word.
    void finishGameSound(float dt);

    // The picture of number n (1 to 7) of a kind.
    static std::string picture(int kind, int n);

    int getKind() const { return kind_; }
    const PairTurns& getTurns() const { return turns_; }

    Talo_Game_Similar_Gifts();

private:
    void btnTappedCard(engine::Ref* sender);

    int kind_;
    PairTurns turns_;
    SpokenQuestion question_;
};
