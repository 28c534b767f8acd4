#pragma once

// Hands the shell's registry what the sets own: title menus, game scenes and the statics the
// lifecycle reaches, after the shell's own screens. The host calls it once, before the launch.
class SetCatalog {
public:
    static void registerAll();
};
