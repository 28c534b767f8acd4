/*
 * Connects the tracing and dots screens to the registry and the title menu, which reach them
 * through stored functions. registerAll has to run before the play chain asks for one of these
 * activities.
 */
#include "sets/letters/LettersTracingCatalog.h"

#include "sets/letters/GameConnectDots.h"
#include "sets/letters/GameLetterTracing.h"
#include "sets/letters/Vesk_MainMenu.h"
#include "sets/letters/Vesk_MenuType.h"
#include "shell/SetRegistry.h"
#include "shell/StaticIds.h"

namespace {
constexpr char kSetWord[] = "Vesk";
}  // namespace

void LettersTracingCatalog::registerAll() {
    // The play chain opens the tracing without a poster; the case is in "isCaps".
    for (int activity : {3, 9})
        SetRegistry::registerGameScene(kSetWord, activity, [] { return GameLetterTracing::scene(nullptr); });
    // The chain stores "isCaps" as true for 4 and false for 10 before asking for the scene, so one
    // function serves both.
    for (int activity : {4, 10}) SetRegistry::registerGameScene(kSetWord, activity, &GameConnectDots::scene);
    Vesk_MainMenu::tracingChooser = &Vesk_MenuType::sceneWithTexture;
    SetRegistry::registerHook(StaticIds::kRestartLetterTracing, &GameLetterTracing::restartGame);
}
