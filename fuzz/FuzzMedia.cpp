/*
 * Starts one small, hidden SDL media object on first use and hands the same one to each caller.
 */
#include "fuzz/FuzzMedia.h"

#include <cstdlib>

#include "engine/sdl/SdlMedia.h"
#include "fuzz/FuzzAssets.h"

engine::SdlMedia& FuzzMedia::get() {
    static engine::SdlMedia* media = [] {
        // SDL reads this when video starts, so it has to be set before create.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        FuzzAssets::root();
        engine::SdlMediaOptions options;
        options.width = 64;
        options.height = 64;
        options.hidden = true;
        options.audio = false;
        engine::SdlMedia* m = engine::SdlMedia::create(options).release();
        if (!m) std::abort();
        return m;
    }();
    return *media;
}
