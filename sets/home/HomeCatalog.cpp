/*
 * Registers the scene function itself, so no title scene is built here.
 */
#include "sets/home/HomeCatalog.h"

#include "sets/home/Nilka_MainMenu.h"
#include "shell/SetRegistry.h"

void HomeCatalog::registerAll() { SetRegistry::registerTitleMenu("Nilka", &Nilka_MainMenu::scene); }
