#pragma once

// Registers what the colouring set offers the shell: its title menu under "Dravo".
class ColouringCatalog {
public:
    static void registerAll();
};
