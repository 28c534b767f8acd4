#pragma once
#include "shell/ColouringTapGame.h"

// Three robots of one design at three different heights; the tallest or the shortest is asked for.
class Dravo_RobotGame : public ColouringTapGame {
public:
    static constexpr int kRobots = 3;

    // What one such game asks.
    struct Ask {
        int height;  // of the right robot: 1 ("a", the shortest) to 3 ("c", the tallest)
        const char* englishTitle;
        const char* key;
    };

protected:
    Dravo_RobotGame(const Ask& ask, std::string question);

    void addItems() override;
    Title title() const override;

private:
    const Ask& ask_;
};
