#pragma once
#include <cstdint>
#include <string>

#include "platform/SeededRandom.h"

// The parent gate: the sum of two two-digit numbers, typed on the keyboard. The right answer
// passes it and closes it; a wrong answer or Escape closes it without passing. Clicks and taps
// have no way in: only typed digits, erase and submit reach it.
class ParentGateDialog {
public:
    static constexpr size_t kMaxDigits = 4;

    explicit ParentGateDialog(uint64_t seed) : random_(seed) {}

    // Shows a new question. A pass not yet reset is dropped, so a pass only ever answers the
    // gate it was shown for.
    void open();
    // Escape: closes without passing.
    void close();
    void typeDigit(int digit);
    void erase();
    // Checks the typed answer and closes the gate either way.
    void submit();
    // The app read the pass: the next ask answers "not passed".
    void reset() { passed_ = false; }

    bool isOpen() const { return open_; }
    bool passed() const { return passed_; }
    // Passes since the start, reset or not.
    int passCount() const { return passCount_; }
    // "34 + 58"
    const std::string& question() const { return question_; }
    const std::string& typed() const { return typed_; }
    int answer() const { return answer_; }

private:
    SeededRandom random_;
    bool open_ = false;
    bool passed_ = false;
    int passCount_ = 0;
    std::string question_;
    std::string typed_;
    int answer_ = 0;
};
