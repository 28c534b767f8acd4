#pragma once

// Registers what the party set offers the shell: its title menu under "Talo".
class PartyCatalog {
public:
    static void registerAll();
};
