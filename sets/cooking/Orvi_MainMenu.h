#pragma once
#include "shell/KidsTitleMenu.h"

// The cooking set's title menu: the children under Play, the logo rising at the left, the yellow
// panel and a pink "More Games". It loads the cooking sheets and the reward's "wings".
class Orvi_MainMenu : public KidsTitleMenu {
public:
    static engine::Scene* scene();
    static KidsTitleMenuProfile makeProfile();

    Orvi_MainMenu();
};
