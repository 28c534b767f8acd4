#include "platform/ParentGateDialog.h"

#include "engine/Log.h"

void ParentGateDialog::open() {
    if (open_) return;  // asked again while on show: the question and what was typed stay
    passed_ = false;
    typed_.clear();
    const int a = static_cast<int>(random_.between(21, 79));
    const int b = static_cast<int>(random_.between(21, 79));
    question_ = std::to_string(a) + " + " + std::to_string(b);
    answer_ = a + b;
    open_ = true;
    engine::log("parent gate: shown");
}

void ParentGateDialog::close() {
    if (!open_) return;
    open_ = false;
    engine::log("parent gate: closed");
}

void ParentGateDialog::typeDigit(int digit) {
    if (open_ && digit >= 0 && digit <= 9 && typed_.size() < kMaxDigits) typed_ += static_cast<char>('0' + digit);
}

void ParentGateDialog::erase() {
    if (open_ && !typed_.empty()) typed_.pop_back();
}

void ParentGateDialog::submit() {
    if (!open_) return;
    open_ = false;
    passed_ = !typed_.empty() && std::stoi(typed_) == answer_;
    if (passed_) ++passCount_;
    engine::log(passed_ ? "parent gate: passed" : "parent gate: wrong answer, closed");
}
