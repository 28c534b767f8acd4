#pragma once
#include <functional>
#include <vector>

#include "engine/MenuItem.h"
#include "engine/Ref.h"

namespace engine {
class Menu;
class Node;
}  // namespace engine

// The answer items of a tap game and its count of right taps against the number needed. Each
// item is judged by the right flag it was added with: a wrong one runs the game's wrong step and
// stays tappable, a right one counts once and runs the game's right step. From the tap that
// reaches the needed count on, the game is won and every tap does nothing. The steps are the
// game's own: its sounds, its host or overlay calls, how a find leaves the screen.
class TapAnswers {
public:
    // What a right step learns of its find.
    struct Find {
        int found;   // right taps so far, this one included
        int needed;
        bool last;   // this find wins the game
    };
    using WrongStep = std::function<void(engine::MenuItem* item)>;
    using RightStep = std::function<void(engine::MenuItem* item, const Find& find)>;

    // game: the layer the items' menus go on. Needs one right tap until setNeeded says more.
    TapAnswers(engine::Node* game, WrongStep wrong, RightStep right);
    TapAnswers(const TapAnswers&) = delete;
    TapAnswers& operator=(const TapAnswers&) = delete;

    void setNeeded(int needed) { needed_ = needed; }

    // The item alone in a menu at (0, 0), so its position is in the game's units, added to the
    // game at z. The item's handler is the game's, which passes the tap on to answer().
    engine::Menu* add(engine::MenuItem* item, bool right, int z = 0);
    // Items that share one menu at (0, 0).
    struct Entry {
        engine::MenuItem* item;
        bool right;
    };
    engine::Menu* addTogether(const std::vector<Entry>& items, int z = 0);

    // The tap of an answer item; a sender that is not one of them is logged and ignored.
    void answer(engine::Ref* sender);

    bool isRight(const engine::MenuItem* item) const;
    bool isWon() const { return found_ >= needed_; }
    int found() const { return found_; }
    int needed() const { return needed_; }
    // In the order they were added, for steps that walk them (the others shrink away).
    std::vector<engine::MenuItem*> items() const;
    // Every item but the kept one shrinks to nothing in the given time and takes no more
    // presses: a press would grow a vanishing item back to its own size.
    void shrinkOthers(const engine::MenuItem* kept, float seconds) const;

private:
    struct Answer {
        engine::RefPtr<engine::MenuItem> item;
        bool right;
        bool found = false;
    };
    Answer* answerOf(const engine::Ref* sender);
    engine::Menu* newMenu(int z);

    engine::Node* game_;
    WrongStep wrong_;
    RightStep right_;
    int needed_ = 1;
    int found_ = 0;
    std::vector<Answer> answers_;
};
