// Any bytes as a picture through the app's texture cache and the SDL loader: decoded within the
// bound or a placeholder. Bytes that start as a JPEG does are named .jpg, all others .png, so
// both decoders are reached and both names meet bytes of every other kind.
#include <cstdlib>
#include <memory>

#include "engine/TextureCache.h"
#include "engine/sdl/SdlMedia.h"
#include "fuzz/FuzzAssets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    FuzzAssets::root();
    engine::SdlMediaOptions options;
    options.width = 64;
    options.height = 64;
    options.hidden = true;
    options.audio = false;
    // Kept to the end of the process: at exit the caches it empties may already be gone.
    static engine::SdlMedia* media = engine::SdlMedia::create(options).release();
    if (!media) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name = size > 0 && data[0] == 0xFF ? "picture.jpg" : "picture.png";
    FuzzAssets::write(name, data, size);
    engine::TextureCache::shared().addImage(name);
    engine::TextureCache::shared().removeAllTextures();
    return 0;
}
