// Any bytes as a particle file: the system is built, runs half a second and is drawn each frame.
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"
#include "fuzz/FuzzAssets.h"

namespace {

class NullRenderer : public engine::Renderer {
public:
    void drawTriangles(engine::Texture2D*, const engine::Vertex*, int, const int*, int, engine::BlendFunc) override {}
    void drawLine(const engine::Vec2&, const engine::Vec2&, float, engine::Color4B) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzAssets::write("particles.plist", data, size);
    NullRenderer renderer;
    {
        engine::RefPtr<engine::ParticleSystem> p = engine::ParticleSystem::create("particles.plist");
        for (int frame = 0; frame < 30; ++frame) {
            p->update(1.0f / 60);
            p->draw(renderer, engine::AffineTransform::identity(), 1.0f);
        }
    }
    engine::AutoreleasePool::drain();
    engine::TextureCache::shared().removeAllTextures();
    return 0;
}
