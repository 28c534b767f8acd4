/*
 * Runs the gate as a small state machine: open() sets a question, typeDigit() and erase() edit the
 * answer, and submit() or close() ends it. The pass flag outlives the closing until reset() or the
 * next open(). The count of wrong answers and the end of the pause also carry over from one
 * question to the next, so reopening the gate does not shorten a pause.
 */
#include "platform/ParentGateDialog.h"

#include <chrono>
#include <cmath>

#include "engine/Log.h"

namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ParentGateDialog::ParentGateDialog(uint64_t seed, Clock clock)
    : random_(seed), clock_(clock ? std::move(clock) : Clock(steadySeconds)) {}

int ParentGateDialog::pauseSecondsLeft() const {
    const double left = pausedUntil_ - clock_();
    // Rounded up, so 0.2 s left reports 1 and 0 is returned only when the pause is really over.
    return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

void ParentGateDialog::open() {
    if (open_) return;  // asked again while on show: the question and what was typed stay
    passed_ = false;
    typed_.clear();
    const int a = static_cast<int>(random_.between(21, 79));
    const int b = static_cast<int>(random_.between(21, 79));
    question_ = std::to_string(a) + " + " + std::to_string(b);
    // At most 79 + 79 = 158, which fits in kMaxDigits.
    answer_ = a + b;
    open_ = true;
    const int wait = pauseSecondsLeft();
    if (wait > 0)
        engine::log("parent gate: shown, refusing answers for %d s more after %d wrong answers", wait,
                    kWrongAnswersBeforePause);
    else
        engine::log("parent gate: shown");
}

void ParentGateDialog::close() {
    if (!open_) return;
    open_ = false;
    engine::log("parent gate: closed");
}

void ParentGateDialog::typeDigit(int digit) {
    // The length limit also keeps std::stoi in submit() within int: 9999 at most.
    if (open_ && digit >= 0 && digit <= 9 && typed_.size() < kMaxDigits && pauseSecondsLeft() == 0)
        typed_ += static_cast<char>('0' + digit);
}

void ParentGateDialog::erase() {
    if (open_ && !typed_.empty()) typed_.pop_back();
}

void ParentGateDialog::submit() {
    if (!open_) return;
    // Cleared before the checks, so the gate is closed on every path below.
    open_ = false;
    if (const int wait = pauseSecondsLeft(); wait > 0) {
        engine::log("parent gate: refused unchecked, %d s of the pause left, closed", wait);
        return;
    }
    // std::stoi throws on an empty string, so that is tested first; submitting nothing counts as a
    // wrong answer.
    passed_ = !typed_.empty() && std::stoi(typed_) == answer_;
    if (passed_) {
        ++passCount_;
        wrongInARow_ = 0;
        engine::log("parent gate: passed");
        return;
    }
    if (++wrongInARow_ < kWrongAnswersBeforePause) {
        engine::log("parent gate: wrong answer, closed");
        return;
    }
    // The third miss lands here. Starting again from 0 means three more are needed for another
    // pause.
    wrongInARow_ = 0;
    pausedUntil_ = clock_() + kPauseSeconds;
    engine::log("parent gate: wrong answer, closed; %d wrong answers in a row, so it refuses answers for %g s",
                kWrongAnswersBeforePause, kPauseSeconds);
}
