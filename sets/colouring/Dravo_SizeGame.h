#pragma once
#include "shell/ColouringTapGame.h"

// One animal at three sizes; the biggest or the smallest is asked for.
class Dravo_SizeGame : public ColouringTapGame {
public:
    static constexpr int kItems = 3;

    // What one such game asks.
    struct Ask {
        float rightScale;
        // The scales of the two others, in the order of their places.
        float otherScales[2];
        const char* englishTitle;
        const char* key;
    };

protected:
    Dravo_SizeGame(const Ask& ask, std::string question);

    void addItems() override;
    Title title() const override;

private:
    const Ask& ask_;
};
