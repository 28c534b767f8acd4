#pragma once
#include <string>

#include "shell/OverlayGame.h"
#include "shell/PairTurns.h"

namespace engine {
class Ref;
class Scene;
}  // namespace engine

// Party game 18: twelve cards face down in three rows of four hide six pairs of numbers, or in
// the next play of colours. A chosen card shows its picture and says its name; the sixth pair
// found wins. Pairs earn only a sparkle and "magic.mp3", no praise voice.
class Talo_Game_Memory : public OverlayGame {
public:
    static constexpr int kGameId = 18;
    static constexpr int kValues = 9;

    static engine::Scene* scene();
    static Talo_Game_Memory* create();

    void onEnter() override;
    void startGameSound(float dt) override;

    // What a card of value v shows and says, number cards or colour cards.
    static std::string face(bool numbers, int v);
    static std::string name(bool numbers, int v);

    bool showsNumbers() const { return numbers_; }
    const PairTurns& getTurns() const { return turns_; }

    Talo_Game_Memory();

private:
    void btnTappedCard(engine::Ref* sender);

    bool numbers_;
    PairTurns turns_;
};
