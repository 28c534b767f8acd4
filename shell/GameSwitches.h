#pragma once
#include <string>

// A set's game switches: the bool keys made of a prefix and the game number, for the games
// first to last, that the settings screens toggle and the play chains read.
class GameSwitches {
public:
    GameSwitches(std::string prefix, int first, int last);

    std::string key(int game) const;
    bool isOn(int game) const;
    // Stores the switch and flushes the store, so the choice survives a crash.
    void set(int game, bool on) const;
    int countOn() const;
    // More than one game is on, so one of them may be switched off.
    bool canShutDown() const { return countOn() > 1; }

    const std::string& prefix() const { return prefix_; }
    int first() const { return first_; }
    int last() const { return last_; }

private:
    std::string prefix_;
    int first_;
    int last_;
};
