/*
 * Passes the scene function itself, so no menu is built here.
 */
#include "sets/party/PartyCatalog.h"

#include "sets/party/Talo_MainMenu.h"
#include "shell/SetRegistry.h"

void PartyCatalog::registerAll() { SetRegistry::registerTitleMenu("Talo", &Talo_MainMenu::scene); }
