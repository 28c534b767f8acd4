#pragma once
#include "shell/KidsTitleMenuProfile.h"
#include "shell/PlayChain.h"

// The two numbers title menus (games 1 to 18 and 19 to 34) and their play chains: one row each
// of what they differ in. Both count towards one reward under one counter.
class NumbersMenus {
public:
    enum Menu { First = 0, Second = 1 };

    static KidsTitleMenuProfile titleMenu(Menu menu);
    static const PlayChain& playChain(Menu menu);
};
