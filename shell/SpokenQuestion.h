#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "shell/LanguageDelays.h"

// A spoken question in parts: the first sound at once, the later parts as one-shot timers on
// the game (so they end with it). In English the game gives each later part its delay; in the
// other languages the recordings differ in length, so the one later part waits the language's
// row of a table. Asking again (the speaker) starts the whole question over: parts still
// pending from the last asking are dropped.
class SpokenQuestion {
public:
    using Say = std::function<void()>;
    struct Part {
        float after;  // seconds after the part before it
        Say say;
    };
    // A later part that plays one sound.
    static Part saying(float after, const std::string& sound);
    // What a language without a row of the table hears after the first sound.
    enum class NoRow {
        Silent,    // nothing more
        Fallback,  // the later part, after the table's default
    };

    explicit SpokenQuestion(engine::Node* game);
    SpokenQuestion(const SpokenQuestion&) = delete;
    SpokenQuestion& operator=(const SpokenQuestion&) = delete;

    // English: the first sound now, then each part after its delay.
    void ask(const std::string& firstSound, const std::vector<Part>& later);
    // Another language (its code): the first sound now, then the later part after the code's row
    // of delays. A code without a row is logged once for the game's life.
    void askIn(const std::string& code, const std::string& firstSound, const LanguageDelays& delays, Say later,
               NoRow noRow = NoRow::Silent);

    // Drops the parts still to come.
    void cancel();
    bool isPending() const;

private:
    engine::CallbackKey keyOf(size_t part) const;
    void start(const std::string& firstSound, const std::vector<Part>& later);

    engine::Node* game_;
    size_t scheduled_ = 0;
    bool missingRowLogged_ = false;
};
