/*
 * Hands the registry the menu's scene function itself, building no menu yet.
 */
#include "sets/cooking/CookingCatalog.h"

#include "sets/cooking/Orvi_MainMenu.h"
#include "shell/SetRegistry.h"

void CookingCatalog::registerAll() { SetRegistry::registerTitleMenu("Orvi", &Orvi_MainMenu::scene); }
