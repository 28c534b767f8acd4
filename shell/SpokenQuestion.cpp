/*
 * Plays a question's first sound at once and hangs its later parts on the game node as one-shot
 * timers. Both ways of asking end in start(), which calls cancel() first, so at most one asking is
 * pending. The timers are found again by keys, and scheduled_ tells cancel() and isPending() how
 * many keys to rebuild.
 */
#include "shell/SpokenQuestion.h"

#include <cstdint>

#include "engine/AudioEngine.h"
#include "engine/Log.h"

SpokenQuestion::SpokenQuestion(engine::Node* game) : game_(game) {}

SpokenQuestion::Part SpokenQuestion::saying(float after, const std::string& sound) {
    return Part{after, [sound] { engine::AudioEngine::shared().playEffect(sound); }};
}

// The object's address keeps two questions on the same game from sharing a key.
engine::CallbackKey SpokenQuestion::keyOf(size_t part) const {
    return engine::CallbackKey("SpokenQuestion " + std::to_string(reinterpret_cast<uintptr_t>(this)) + " part " +
                               std::to_string(part));
}

void SpokenQuestion::ask(const std::string& firstSound, const std::vector<Part>& later) { start(firstSound, later); }

void SpokenQuestion::askIn(const std::string& code, const std::string& firstSound, const LanguageDelays& delays,
                           Say later, NoRow noRow) {
    const LanguageDelays::Delay delay = delays.lookup(code);
    // One flag serves every code, so a second unlisted language is not logged either.
    if (!delay.listed && !missingRowLogged_) {
        missingRowLogged_ = true;
        if (noRow == NoRow::Silent)
            engine::log("SpokenQuestion: no delay for the language \"%s\"; the question ends after its first part",
                        code.c_str());
        else
            engine::log("SpokenQuestion: no delay for the language \"%s\"; waiting %.2f s", code.c_str(),
                        delay.seconds);
    }
    if (delay.listed || noRow == NoRow::Fallback)
        start(firstSound, {Part{delay.seconds, std::move(later)}});
    else
        start(firstSound, {});
}

void SpokenQuestion::start(const std::string& firstSound, const std::vector<Part>& later) {
    cancel();
    engine::AudioEngine::shared().playEffect(firstSound);
    // Each part counts from the start, so the delays add up exactly as the chain of parts does.
    float at = 0;
    for (const Part& part : later) {
        // Delays of 1.5 and 2 give timers at 1.5 s and 3.5 s.
        at += part.after;
        // The timer owns a copy, because the caller's list may be gone when it fires.
        Say say = part.say;
        game_->scheduleOnce(keyOf(scheduled_++), [say](float) {
            if (say) say();
        }, at);
    }
}

void SpokenQuestion::cancel() {
    for (size_t i = 0; i < scheduled_; ++i) game_->unschedule(keyOf(i));
    scheduled_ = 0;
}

bool SpokenQuestion::isPending() const {
    for (size_t i = 0; i < scheduled_; ++i)
        if (game_->isScheduled(keyOf(i))) return true;
    return false;
}
