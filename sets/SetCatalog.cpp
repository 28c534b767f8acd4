#include "sets/SetCatalog.h"

#include "sets/cooking/Orvi_Game10.h"
#include "sets/cooking/Orvi_Game3.h"
#include "sets/numbers/Sulo_Game_Faster_Slower.h"
#include "shell/SetRegistry.h"
#include "shell/StaticIds.h"

void SetCatalog::registerAll() {
    SetRegistry::registerStaticId(StaticIds::kFasterSlowerEngineSound, &Sulo_Game_Faster_Slower::engineSound);
    SetRegistry::registerStaticId(StaticIds::kFryingGame3EggSound, &Orvi_Game3::eggSound);
    SetRegistry::registerStaticId(StaticIds::kFryingGame10EggSound, &Orvi_Game10::eggSound);
}
