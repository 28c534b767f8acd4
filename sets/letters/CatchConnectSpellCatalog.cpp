#include "sets/letters/CatchConnectSpellCatalog.h"

#include "sets/letters/GameFlyingLetters.h"
#include "sets/letters/GameLetterConnect.h"
#include "sets/letters/GameSpelling.h"
#include "shell/SetRegistry.h"

void CatchConnectSpellCatalog::registerAll() {
    // The chain stores the case under "isCaps" before it opens a game: capitals up to 6.
    for (int activity : {5, 11}) SetRegistry::registerGameScene("Vesk", activity, &GameFlyingLetters::scene);
    for (int activity : {6, 12}) SetRegistry::registerGameScene("Vesk", activity, &GameSpelling::scene);
    SetRegistry::registerGameScene("Vesk", 13, &GameLetterConnect::scene);
}
