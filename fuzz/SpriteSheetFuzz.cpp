// Any bytes as a sprite sheet: every frame it names is built (its picture is missing, so the
// frames are placeholders unless the sheet's rectangles are used), then all are dropped.
#include "engine/PlistReader.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "fuzz/FuzzAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzAssets::write("sheet.plist", data, size);
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::shared();
    cache.addSpriteFramesWithFile("sheet.plist");
    const engine::Value root = engine::PlistReader::readData(FuzzAssets::text(data, size));
    for (const auto& [name, frame] : root["frames"].asDictionary())
        if (const engine::SpriteFrame* f = cache.findSpriteFrame(name)) (void)f->getOriginalSize();
    cache.removeSpriteFrames();
    engine::TextureCache::shared().removeAllTextures();
    return 0;
}
