#pragma once

// Registers what the home set offers the shell: its title menu under "Nilka".
class HomeCatalog {
public:
    static void registerAll();
};
