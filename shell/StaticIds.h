#pragma once

// Names under which the sets register, in the shell's registry, the statics the lifecycle uses.
namespace StaticIds {
inline constexpr char kFasterSlowerEngineSound[] = "Sulo_Game_Faster_Slower::engineSound";
inline constexpr char kFryingGame3EggSound[] = "Orvi_Game3::eggSound";
inline constexpr char kFryingGame10EggSound[] = "Orvi_Game10::eggSound";
inline constexpr char kRestartLetterTracing[] = "GameLetterTracing::restartGame";
}  // namespace StaticIds
