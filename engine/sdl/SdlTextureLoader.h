#pragma once
#include <SDL_ttf.h>

#include <string>

#include "engine/TextureCache.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine {

// Pictures through SDL2_image's PNG or JPEG decoder alone (the one the checked header names),
// uploaded to the SDL renderer with premultiplied alpha. The placeholder is a 64×64 box with a
// magenta border and the missing name written on it.
class SdlTextureLoader : public TextureLoader {
public:
    explicit SdlTextureLoader(SdlRenderer& renderer);
    ~SdlTextureLoader() override;

    Texture2D* decode(const PictureHeader& header, const std::string& bytes, const std::string& name) override;
    Texture2D* placeholder(const std::string& name) override;

private:
    SdlRenderer& renderer_;
    TTF_Font* font_ = nullptr;
    bool fontTried_ = false;
};

}  // namespace engine
