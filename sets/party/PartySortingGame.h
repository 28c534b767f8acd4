#pragma once
#include <array>
#include <string>
#include <vector>

#include "shell/DragPieces.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// What one party sorting game differs in.
struct PartySortingProfile {
    int gameId;
    // Where the pieces lie, in laying order: across from the middle and down from the top.
    std::vector<engine::Vec2> places;
    // The kind's number and ".png" follow.
    const char* piecePicture;
    const char* holderPicture;
    DragPiecesProfile drag;
    // What a real drag of a piece of the kind says; empty: nothing.
    std::string (*pieceName)(int kind);
    const char* question;
    const char* key;
    const char* englishQuestion;
    const char* otherQuestion;
    // Names the game's draws in log lines.
    const char* what;
};

// The party sorting games: pieces of three kinds (1 to 7) lie in rows, the kinds taking turns,
// and three holders along the bottom show those kinds once each in a random order. The child
// drags every piece into the holder of its kind; the holder nearest the piece is the one that
// counts. A release under kTapDistance from the pick-up is a tap: the piece glides home silently.
// The last right drop wins the game.
class PartySortingGame : public DragPieces {
public:
    static constexpr int kKinds = 7;
    static constexpr int kShown = 3;
    static constexpr float kTapDistance = 40;
    static constexpr float kHitFactor = 1.1f;
    static constexpr float kGoneSeconds = 0.2f;
    static constexpr float kHolderStep = 250;
    static constexpr float kHoldersFromMiddle = 255;
    static constexpr float kHolderAboveHalf = 25;

    void onEnter() override;
    void startGameSound(float dt) override;

    // The pieces' kinds, and the holders' kinds left to right.
    const std::array<int, kShown>& getKinds() const { return kinds_; }
    const std::vector<engine::Sprite*>& getHolders() const { return holders_; }
    int getLeft() const { return left_; }

protected:
    explicit PartySortingGame(const PartySortingProfile& profile);

    void dropped(DragPiece* piece, const engine::Vec2& p) override;

private:
    void rightDrop(DragPiece* piece, engine::Sprite* holder);

    const PartySortingProfile& profile_;
    std::array<int, kShown> kinds_{};
    std::vector<engine::Sprite*> holders_;
    int left_ = 0;
};
