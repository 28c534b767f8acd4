/*
 * Puts answer items into menus on the game node and judges their taps. Each added item also gets
 * an entry in answers_, and answer() finds the entry by the sender's pointer before it runs the
 * wrong or the right step. The entries keep their items alive, so one that has left the screen can
 * still be looked up and listed.
 */
#include "shell/TapAnswers.h"

#include "engine/ActionsInterval.h"
#include "engine/Log.h"
#include "engine/Menu.h"

TapAnswers::TapAnswers(engine::Node* game, WrongStep wrong, RightStep right)
    : game_(game), wrong_(std::move(wrong)), right_(std::move(right)) {}

engine::Menu* TapAnswers::newMenu(int z) {
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->setAnchorPoint(engine::Vec2(0, 0));
    game_->addChild(menu, z);
    return menu;
}

engine::Menu* TapAnswers::add(engine::MenuItem* item, bool right, int z) { return addTogether({{item, right}}, z); }

engine::Menu* TapAnswers::addTogether(const std::vector<Entry>& items, int z) {
    engine::Menu* menu = newMenu(z);
    for (const Entry& entry : items) {
        menu->addChild(entry.item);
        answers_.push_back(Answer{engine::RefPtr<engine::MenuItem>(entry.item), entry.right});
    }
    return menu;
}

TapAnswers::Answer* TapAnswers::answerOf(const engine::Ref* sender) {
    for (Answer& a : answers_)
        if (a.item.get() == sender) return &a;
    return nullptr;
}

void TapAnswers::answer(engine::Ref* sender) {
    // This points into answers_, which may move if a step adds items, so nothing reads it once a
    // step has run.
    Answer* a = answerOf(sender);
    if (!a) {
        engine::log("TapAnswers: a tap from something that is not an answer item; ignored");
        return;
    }
    // Won, or this right item already counted (a second quick tap before it left).
    if (isWon() || a->found) return;
    if (!a->right) {
        if (wrong_) wrong_(a->item.get());
        return;
    }
    // Marked and counted before the step runs, so the step already sees the new found() and
    // isWon(). With 3 needed, the third find passes 3, 3 and true.
    a->found = true;
    ++found_;
    // The step may be the last code that holds the item (it removes it): keep it for the call.
    const engine::RefPtr<engine::MenuItem> item = a->item;
    if (right_) right_(item.get(), Find{found_, needed_, isWon()});
}

bool TapAnswers::isRight(const engine::MenuItem* item) const {
    for (const Answer& a : answers_)
        if (a.item.get() == item) return a.right;
    // An unknown item reads the same as a wrong one.
    return false;
}

std::vector<engine::MenuItem*> TapAnswers::items() const {
    std::vector<engine::MenuItem*> out;
    out.reserve(answers_.size());
    for (const Answer& a : answers_) out.push_back(a.item.get());
    return out;
}

void TapAnswers::shrinkOthers(const engine::MenuItem* kept, float seconds) const {
    for (const Answer& a : answers_) {
        // A null kept item matches no entry, so every item shrinks.
        if (a.item.get() == kept) continue;
        a.item->setEnabled(false);
        a.item->runAction(engine::ScaleTo::create(seconds, 0));
    }
}
