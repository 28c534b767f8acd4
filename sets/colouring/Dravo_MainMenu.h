#pragma once
#include "shell/KidsTitleMenu.h"

// The colouring set's title menu: the logo painted on the background, the children raised on
// letterboxed windows, the purple panel, Play labelled from the set's own table, and the jingle
// started while the menu is built. It loads the colouring sheets, the stamps among them.
class Dravo_MainMenu : public KidsTitleMenu {
public:
    static engine::Scene* scene();
    static KidsTitleMenuProfile makeProfile();

    Dravo_MainMenu();
};
