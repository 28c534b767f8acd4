#pragma once
#include "engine/Ref.h"
#include "sets/numbers/NumbersAnswers.h"
#include "shell/OverlayGame.h"
#include "shell/SpokenQuestion.h"

namespace engine {
class MenuItem;
class Sprite;
}  // namespace engine
class MenuItemSpriteScale;

// The door games: closed doors, each a picture button alone in its menu with its open picture
// hidden on it, and the child knocks on the asked one. Every knock is heard; a wrong one gets
// the overlay's correction a second later and the child may knock again. The right one is the
// last tap that counts: a moment later the door opens with its sound and sparkles and the game
// is won. The opening is the only praise.
class DoorGame : public OverlayGame {
public:
    // The open picture on its door.
    static constexpr int kOpenTag = 20;
    static constexpr float kCorrectionDelay = 1;

    // The door opens: one of the four door sounds, its open picture shown, the game won.
    void endGame(float dt);

    bool isAnswered() const { return doors_.isAnswered(); }
    // Null until the right knock.
    engine::MenuItem* getKnocked() const { return knocked_.get(); }
    // In the order they were built; each tagged as its game says.
    const NumbersAnswers& getDoors() const { return doors_; }
    // The open picture of a door; null (and logged) when it has none.
    static engine::Sprite* openPictureOf(engine::MenuItem* door);

protected:
    // What the two games differ in: how long the right door waits before it opens, and whether
    // a knock says the door's number (its tag).
    struct Knock {
        float openAfter;
        bool saysNumber;
    };
    DoorGame(int gameId, Knock knock);

    // Door picture n ("door<n>.png", open "door<n>a.png") at a point, tagged, right or not.
    MenuItemSpriteScale* addDoor(int picture, int tag, const engine::Vec2& at, bool right);

    SpokenQuestion& question() { return question_; }

private:
    void rightAnswer(engine::MenuItem* door);
    void wrongAnswer(engine::MenuItem* door);
    void knock(engine::MenuItem* door) const;

    Knock knock_;
    NumbersAnswers doors_;
    engine::RefPtr<engine::MenuItem> knocked_;
    SpokenQuestion question_;
};
