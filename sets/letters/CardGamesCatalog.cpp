#include "sets/letters/CardGamesCatalog.h"

#include "sets/letters/GameFlashcardMemory.h"
#include "sets/letters/GameLetterMatch.h"
#include "sets/letters/GameLetterMemory.h"
#include "sets/letters/Vesk_MainMenu.h"
#include "sets/letters/Vesk_MenuTypeFlash.h"
#include "shell/SetRegistry.h"

namespace {
constexpr char kSetWord[] = "Vesk";
}

void CardGamesCatalog::registerAll() {
    // Capitals and small letters open the same scene; the chain tells them apart by "isCaps".
    for (int activity : {1, 7}) SetRegistry::registerGameScene(kSetWord, activity, &GameFlashcardMemory::scene);
    for (int activity : {2, 8}) SetRegistry::registerGameScene(kSetWord, activity, &GameLetterMemory::scene);
    SetRegistry::registerGameScene(kSetWord, 14, &GameLetterMatch::scene);
    Vesk_MainMenu::flashcardsChooser = &Vesk_MenuTypeFlash::scene;
}
