#pragma once
#include <string>

// What a title menu opens behind the platform's parent gate. A gated button asks for the gate
// and leaves its action pending; the menu's poll, every 0.2 s, carries the pending action out
// each time the gate answers 1. The action stays pending, so a later pass repeats it. One pass
// is one action: after acting, the poll waits for an answer other than 1 before it acts again,
// so a platform that cannot clear the answer does not open the link every 0.2 s.
class ParentGate {
public:
    // The pending actions, by the numbers the menus keep.
    enum Action { None = 0, Email = 1, Site = 2, SetStorePage = 3, ProgramStorePage = 5 };

    struct Settings {
        // The LinkAddresses name of the store page the review button opens.
        std::string storePage;
        // The product named in the mail subject, before " Android " and the version.
        std::string product;
        // Whether the new-game button writes its code under "which_parent_chosen".
        bool newGameWritesCode = true;
    };

    static constexpr float kPollInterval = 0.2f;

    explicit ParentGate(Settings settings) : settings_(std::move(settings)) {}

    // A gated button: its code under "which_parent_chosen", the action pending, the gate shown.
    void ask(Action action);
    // One poll: on a new pass, resets the gate and carries out the pending action.
    void poll();
    Action pending() const { return pending_; }

private:
    void carryOut(Action action) const;

    Settings settings_;
    Action pending_ = None;
    bool actedOnThisPass_ = false;
};
