#pragma once
#include <string>

#include "shell/LanguageDelays.h"
#include "shell/SpokenQuestion.h"

// A numbers game's spoken question that ends on a word of the play (the number asked): a prompt,
// then the word once the prompt has been said. English has its own recording and its own wait;
// the other languages share one prompt name, and its recordings run for the language's row of
// the delays. A language without a row hears the prompt alone.
struct NumbersPrompt {
    std::string english;
    float englishDelay;
    std::string other;
    const LanguageDelays& delays;

    // Asks anew, dropping what is still to come of an earlier asking.
    void ask(SpokenQuestion& question, SpokenQuestion::Say word) const;
};
