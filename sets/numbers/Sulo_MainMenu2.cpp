/*
 * Takes both the title menu's data and the play chain from NumbersMenus under Second, so what is
 * shown and what is played stay on one entry.
 */
#include "sets/numbers/Sulo_MainMenu2.h"

#include "sets/numbers/NumbersMenus.h"

bool Sulo_MainMenu2::fromMenu = false;

Sulo_MainMenu2::Sulo_MainMenu2() : KidsTitleMenu(NumbersMenus::titleMenu(NumbersMenus::Second)) {}

engine::Scene* Sulo_MainMenu2::scene() { return sceneOf<Sulo_MainMenu2>(); }

void Sulo_MainMenu2::gameRandom() { NumbersMenus::playChain(NumbersMenus::Second).randomGame(); }

void Sulo_MainMenu2::gameBack() { NumbersMenus::playChain(NumbersMenus::Second).back(); }
