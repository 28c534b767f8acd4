#pragma once
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "shell/ColouringTapGame.h"

namespace engine {
class Sprite;
}

// How many balloons, socks or strawberries: a row of two to eight objects above three numbers.
// After the right number is painted the objects are counted aloud, each one growing as its
// number is spoken, and the game is won with the last.
class Dravo_Game10 : public ColouringTapGame {
public:
    static constexpr float kCountAfterTap = 0.8f;
    static constexpr float kCountEvery = 0.7f;

    static Dravo_Game10* create();
    Dravo_Game10();

    // In English in three parts: "qgame10-1.mp3", the objects' word 0.7 s later and
    // "qgame10-3.mp3" at 2 s; elsewhere one question for the kind of objects.
    void askQuestion() override;
    void playLastSound(float dt);
    // Counts the next object aloud, and wins after the last.
    void startCountingItems(float dt);
    void onExit() override;

    const std::vector<engine::RefPtr<engine::Sprite>>& getObjects() const { return objects_; }

protected:
    void addItems() override;
    Title title() const override;
    void won() override;

private:
    void addRow(const std::string& picture);

    std::vector<engine::RefPtr<engine::Sprite>> objects_;
    int counted_ = 0;
    int objectCount_ = 0;
    int kind_ = 0;
};
