#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "shell/GameFrame.h"

namespace engine {
class Sprite;
}  // namespace engine
class LineItem;

// A scale the game gives an item: a fixed one, or a multiple of the scale it was placed at.
struct LineScale {
    float value;
    bool timesBase;

    float of(const LineItem& item) const;
};

// What one set's line games share.
struct LinePairsSet {
    // What a cancelled touch does.
    enum class Cancel {
        // Judged as a release where the finger last was.
        ReleaseWhereItWas,
        // A release off every item: the chosen item back to its placed scale, the line hidden and
        // the correction, so nothing stays grown or drawn.
        OffEveryItem,
    };

    const GameFrameProfile& frame;
    // A new item of the set's own class showing that sprite frame.
    LineItem* (*makeItem)(const std::string& frame);
    // The line's colour, taken on every move.
    engine::Color3B (*lineColour)(engine::Node* game);
    std::array<float, 3> columns;
    Cancel cancel;
};

// One row of three items.
struct LineRow {
    // An item shows prefix + its pair number + ".png".
    const char* prefix;
    float scale;
    float y;
};

// What one line game differs in.
struct LinePairsRules {
    GameFrame::Title title;
    // Spoken through the localised sounds.
    const char* question;
    // The pairs are three neighbouring numbers of 1 to cycle (1 follows cycle); the first is
    // random % cycle + 1.
    int cycle;
    // Searched first when a finger goes down.
    LineRow first;
    LineRow second;
    // How far around an item's picture a finger still takes it.
    float hitMargin;
    // The item a finger goes down on grows to this.
    LineScale chosen;
    // A made pair: the partner scales to this, the chosen item (when given) to its own.
    LineScale partner;
    std::optional<LineScale> chosenInPair;
    // Both items of a made pair pulse for good.
    bool pulses;
    // "line.mp3" follows a made pair's pop.
    bool lineSound;
    // An item's spoken name for its pair number, said when it is the partner of a made pair;
    // null: the items are not named.
    std::string (*soundName)(int pairNumber);
};

// Two rows of three pictures that belong together in pairs; the child draws a line with a finger
// from a picture of one row to its partner in the other. A finger going down on a free item takes
// it (a finger on no free item is not claimed) and shows the next of three lines from that point;
// the line turns and stretches to the finger on every move. Released on the partner, the pair is
// made: the line stays as the last move drew it, the items are done, and the praise follows, or
// the end of the game on the third pair. Released anywhere else, the item shrinks back, the line
// is hidden for the next try and the correction plays. Once the three pairs are made a finger
// still down moves and releases nothing.
class LinePairsGame : public GameFrame {
public:
    static constexpr int kPairs = 3;
    static constexpr int kLineZ = 255;
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr float kPulseHigh = 0.9f;
    static constexpr float kPulseLow = 0.8f;
    static constexpr float kPulseSeconds = 0.4f;
    // The host's praise is scheduled on the host this far ahead.
    static constexpr float kPraiseAfter = 0.01f;
    // Half the line picture's length: a finger this far from the start is reached at x scale 0.5.
    static constexpr float kHalfLine = 388;

    // The line's turn from its start towards the finger, in the engine's clockwise degrees.
    static float lineRotation(const engine::Vec2& from, const engine::Vec2& to);
    // The line's x scale for the finger: the whole units of the distance over twice kHalfLine.
    static float lineScaleX(const engine::Vec2& from, const engine::Vec2& to);
    // The item's picture at its current scale, widened by the margin on every side.
    static engine::Rect hitRect(const LineItem& item, float margin);

    void onEnter() override;
    void onExit() override;

    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;
    void touchCancelled(engine::Touch* touch) override;

    const std::vector<int>& getPairNumbers() const { return pairNumbers_; }
    const std::vector<LineItem*>& getFirstRow() const { return firstRow_; }
    const std::vector<LineItem*>& getSecondRow() const { return secondRow_; }
    engine::Sprite* getLine(int index) const;
    int getNeeded() const { return needed_; }
    int getMatched() const { return matched_; }
    LineItem* getChosen() const { return chosen_; }
    bool startedInFirstRow() const { return fromFirst_; }
    const engine::Vec2& getTouchStart() const { return start_; }

protected:
    LinePairsGame(const LinePairsSet& set, const LinePairsRules& rules);

private:
    void deal();
    void addLines();
    LineItem* freeItemAt(const std::vector<LineItem*>& row, const engine::Vec2& p) const;
    // A claimed finger still draws while pairs are wanted.
    bool drawing() const { return chosen_ && matched_ < needed_; }
    // The finger lifted at p: a pair when p is on the partner, else a miss.
    void judge(const engine::Vec2& p);
    void miss();
    void pairWith(LineItem* partner);
    void say(LineItem* partner, bool logged);
    engine::Sprite* currentLine() const { return lines_[static_cast<size_t>(matched_)]; }

    const LinePairsSet& set_;
    const LinePairsRules& rules_;
    int needed_ = kPairs;
    int matched_ = 0;
    std::vector<int> pairNumbers_;
    std::vector<LineItem*> firstRow_;
    std::vector<LineItem*> secondRow_;
    engine::Vec2 start_;
    bool fromFirst_ = false;
    std::array<engine::Sprite*, kPairs> lines_{};
    LineItem* chosen_ = nullptr;
};
