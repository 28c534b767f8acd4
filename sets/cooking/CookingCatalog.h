#pragma once

// Registers what the cooking set offers the shell: its title menu under "Orvi".
class CookingCatalog {
public:
    static void registerAll();
};
