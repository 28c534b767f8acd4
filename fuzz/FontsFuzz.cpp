// Any bytes as a font file: a label measured and drawn in it at two sizes, with an outline too.
#include "engine/Label.h"
#include "engine/Texture2D.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlMedia.h"
#include "engine/sdl/TtfFontBackend.h"
#include "fuzz/FuzzAssets.h"
#include "fuzz/FuzzMedia.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzMedia::get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzAssets::write("font.ttf", data, size);
    // A backend of its own each time: fonts are cached by name and size.
    engine::FontLocator::clearCache();
    engine::TtfFontBackend backend(FuzzMedia::get().renderer());
    for (float points : {12.0f, 40.0f}) {
        engine::LabelStyle style;
        style.text = "Aa Bb 123\nL\xC3\xA9tters";
        style.font = "font.ttf";
        style.size = points;
        style.outline = points > 20;
        style.outlineWidth = 2;
        backend.measure(style);
        for (engine::Texture2D* t : {backend.render(style), backend.renderOutline(style)})
            if (t) t->release();
    }
    return 0;
}
