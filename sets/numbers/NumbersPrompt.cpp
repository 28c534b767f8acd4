/*
 * Chooses how a word follows its prompt: English waits one fixed delay, while other languages pass
 * their delay table on with the language string.
 */
#include "sets/numbers/NumbersPrompt.h"

#include <utility>

#include "sets/numbers/Sulo_Utilities.h"

void NumbersPrompt::ask(SpokenQuestion& question, SpokenQuestion::Say word) const {
    if (Sulo_Utilities::isEng())
        question.ask(english, {SpokenQuestion::Part{englishDelay, std::move(word)}});
    else
        question.askIn(Sulo_Utilities::languageString(), Sulo_Utilities::localizedSound(other), delays,
                       std::move(word));
}
