#pragma once

// Hands the registry the screens the shell itself owns and the sets open by name: the hub,
// under its asset word, for the title menus' Home buttons.
class ShellCatalog {
public:
    static void registerAll();
};
