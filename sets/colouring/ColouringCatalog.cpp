/*
 * Passes the menu's scene function uncalled, so registering builds no scene.
 */
#include "sets/colouring/ColouringCatalog.h"

#include "sets/colouring/Dravo_MainMenu.h"
#include "shell/SetRegistry.h"

void ColouringCatalog::registerAll() { SetRegistry::registerTitleMenu("Dravo", &Dravo_MainMenu::scene); }
