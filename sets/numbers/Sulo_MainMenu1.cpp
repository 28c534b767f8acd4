/*
 * Builds the title menu from the data NumbersMenus keeps under First, and passes the random-game
 * and back steps to the play chain of that same entry.
 */
#include "sets/numbers/Sulo_MainMenu1.h"

#include "sets/numbers/NumbersMenus.h"

bool Sulo_MainMenu1::fromMenu = false;

Sulo_MainMenu1::Sulo_MainMenu1() : KidsTitleMenu(NumbersMenus::titleMenu(NumbersMenus::First)) {}

engine::Scene* Sulo_MainMenu1::scene() { return sceneOf<Sulo_MainMenu1>(); }

void Sulo_MainMenu1::gameRandom() { NumbersMenus::playChain(NumbersMenus::First).randomGame(); }

void Sulo_MainMenu1::gameBack() { NumbersMenus::playChain(NumbersMenus::First).back(); }
