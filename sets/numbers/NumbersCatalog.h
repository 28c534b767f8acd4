#pragma once

// Registers what the numbers set offers the shell: its two title menus under "Sulo" (games 1 to
// 18) and "Sulo2" (games 19 to 34).
class NumbersCatalog {
public:
    static void registerAll();
};
