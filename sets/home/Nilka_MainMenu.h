#pragma once
#include "shell/KidsTitleMenu.h"

// The home set's title menu: the children over everything but the grown-up row, the logo rising
// beside them, the green panel. It loads the home sheets and the reward's "wings".
class Nilka_MainMenu : public KidsTitleMenu {
public:
    static engine::Scene* scene();
    static KidsTitleMenuProfile makeProfile();

    Nilka_MainMenu();
};
