/*
 * Fills SetRegistry by running the catalogs in one fixed sequence, the shell's first and the
 * numbers set's last. Letters, cooking and numbers have helpers here because each takes several
 * registrations, while the other sets need only a call or two in registerAll. Title menus are
 * registered by set word, and statics under the ids the shell defines.
 */
#include "sets/SetCatalog.h"

#include "sets/catquiz/Pemb_MainMenu.h"
#include "sets/colouring/ColouringCatalog.h"
#include "sets/cooking/CookingCatalog.h"
#include "sets/cooking/Orvi_Game10.h"
#include "sets/cooking/Orvi_Game3.h"
#include "sets/home/HomeCatalog.h"
#include "sets/letters/CardGamesCatalog.h"
#include "sets/letters/CatchConnectSpellCatalog.h"
#include "sets/letters/LettersTracingCatalog.h"
#include "sets/letters/Vesk_MainMenu.h"
#include "sets/numbers/NumbersCatalog.h"
#include "sets/numbers/NumbersGamesCatalog.h"
#include "sets/numbers/games/Sulo_Game_Faster_Slower.h"
#include "sets/party/PartyCatalog.h"
#include "sets/party/PartyGamesCatalog.h"
#include "shell/SetRegistry.h"
#include "shell/ShellCatalog.h"
#include "shell/StaticIds.h"

namespace {

void registerLetters() {
    // Passes the address of the scene function, so no menu is built at this point.
    SetRegistry::registerTitleMenu("Vesk", &Vesk_MainMenu::scene);
    LettersTracingCatalog::registerAll();
    CatchConnectSpellCatalog::registerAll();
    CardGamesCatalog::registerAll();
}

void registerCooking() {
    CookingCatalog::registerAll();
    // The two frying games each have their own egg sound, so each is registered under a separate
    // id. The address is handed over, not a value read now.
    SetRegistry::registerStaticId(StaticIds::kFryingGame3EggSound, &Orvi_Game3::eggSound);
    SetRegistry::registerStaticId(StaticIds::kFryingGame10EggSound, &Orvi_Game10::eggSound);
}

void registerNumbers() {
    NumbersCatalog::registerAll();
    NumbersGamesCatalog::registerAll();
    SetRegistry::registerStaticId(StaticIds::kFasterSlowerEngineSound, &Sulo_Game_Faster_Slower::engineSound);
}

}  // namespace

void SetCatalog::registerAll() {
    ShellCatalog::registerAll();
    registerLetters();
    // The cat quiz registers just its title menu here and calls no catalog.
    SetRegistry::registerTitleMenu("Pemb", &Pemb_MainMenu::scene);
    HomeCatalog::registerAll();
    registerCooking();
    ColouringCatalog::registerAll();
    PartyCatalog::registerAll();
    PartyGamesCatalog::registerAll();
    registerNumbers();
}
