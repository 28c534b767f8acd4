// Any bytes as a picture through the app's texture cache and the SDL loader: decoded within the
// bound or a placeholder. Bytes that start as a JPEG does are named .jpg, all others .png, so
// both decoders are reached and both names meet bytes of every other kind.
#include "engine/TextureCache.h"
#include "fuzz/FuzzAssets.h"
#include "fuzz/FuzzMedia.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzMedia::get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string name = size > 0 && data[0] == 0xFF ? "picture.jpg" : "picture.png";
    FuzzAssets::write(name, data, size);
    engine::TextureCache::shared().addImage(name);
    engine::TextureCache::shared().removeAllTextures();
    return 0;
}
