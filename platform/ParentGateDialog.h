#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/SeededRandom.h"

// The parent gate: the sum of two two-digit numbers, typed on the keyboard. The right answer
// passes it and closes it; a wrong answer or Escape closes it without passing. Clicks and taps
// have no way in: only typed digits, erase and submit reach it. After three wrong answers in a
// row it refuses for 30 s, saying so, so mashing keys cannot pass it in any reasonable time; a
// right answer clears the count, so a grown-up who types the answer is never slowed.
class ParentGateDialog {
public:
    static constexpr size_t kMaxDigits = 4;
    static constexpr int kWrongAnswersBeforePause = 3;
    static constexpr double kPauseSeconds = 30;
    // Seconds of the host's time; the default is the steady clock.
    using Clock = std::function<double()>;

    explicit ParentGateDialog(uint64_t seed, Clock clock = {});

    // Shows a new question. A pass not yet reset is dropped, so a pass only ever answers the
    // gate it was shown for.
    void open();
    // Escape: closes without passing.
    void close();
    void typeDigit(int digit);
    void erase();
    // Checks the typed answer and closes the gate either way; while paused, refuses unchecked.
    void submit();
    // The app read the pass: the next ask answers "not passed".
    void reset() { passed_ = false; }

    bool isOpen() const { return open_; }
    bool passed() const { return passed_; }
    // Passes since the start, reset or not.
    int passCount() const { return passCount_; }
    // Whole seconds the gate still refuses for (rounded up); 0 when it takes answers.
    int pauseSecondsLeft() const;
    // "34 + 58"
    const std::string& question() const { return question_; }
    const std::string& typed() const { return typed_; }
    int answer() const { return answer_; }

private:
    SeededRandom random_;
    Clock clock_;
    bool open_ = false;
    bool passed_ = false;
    int passCount_ = 0;
    int wrongInARow_ = 0;
    double pausedUntil_ = 0;
    std::string question_;
    std::string typed_;
    int answer_ = 0;
};
