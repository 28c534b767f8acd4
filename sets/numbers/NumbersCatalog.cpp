/*
 * Gives the shell the two title menus' scene functions, each under its own word.
 */
#include "sets/numbers/NumbersCatalog.h"

#include "sets/numbers/Sulo_MainMenu1.h"
#include "sets/numbers/Sulo_MainMenu2.h"
#include "shell/SetRegistry.h"

void NumbersCatalog::registerAll() {
    SetRegistry::registerTitleMenu("Sulo", &Sulo_MainMenu1::scene);
    SetRegistry::registerTitleMenu("Sulo2", &Sulo_MainMenu2::scene);
}
