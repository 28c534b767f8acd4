/*
 * Registers the main menu's scene function under its own word.
 */
#include "shell/ShellCatalog.h"

#include "shell/MainMenu.h"
#include "shell/SetRegistry.h"

void ShellCatalog::registerAll() { SetRegistry::registerTitleMenu(MainMenu::kSetWord, &MainMenu::scene); }
