/*
 * Makes textures from picture bytes and draws the box that stands in for a picture that could not
 * be loaded. Both paths fill an SDL surface, pass it to the renderer's createTexture and free it
 * afterwards, whether or not a texture came back. The placeholder's font is looked up once, on
 * first need, and kept until the loader goes.
 */
#include "engine/sdl/SdlTextureLoader.h"

#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/sdl/FontLocator.h"

namespace engine {

SdlTextureLoader::SdlTextureLoader(SdlRenderer& renderer) : renderer_(renderer) {}

SdlTextureLoader::~SdlTextureLoader() {
    // A font must be closed before SDL_ttf shuts down, so once the library has quit the handle is
    // left alone.
    if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

Texture2D* SdlTextureLoader::decode(const PictureHeader& header, const std::string& bytes, const std::string& name) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = header.format == PictureFormat::Jpeg ? IMG_LoadJPG_RW(rw) : IMG_LoadPNG_RW(rw);
    // The IMG_Load functions leave the stream open; the pixels are already in the surface by now.
    SDL_RWclose(rw);
    if (!s) return nullptr;  // the cache logs it and asks for a placeholder
    // The decoder must agree with the header the bound was checked on.
    Texture2D* t = static_cast<uint32_t>(s->w) == header.width && static_cast<uint32_t>(s->h) == header.height
                       ? renderer_.createTexture(name, s)
                       : nullptr;
    SDL_FreeSurface(s);
    return t;
}

Texture2D* SdlTextureLoader::placeholder(const std::string& name) {
    const int n = static_cast<int>(TextureCache::kPlaceholderSize);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return TextureLoader::placeholder(name);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));  // magenta border
    SDL_Rect inner{3, 3, n - 6, n - 6};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 48, 48, 48, 220));
    if (!fontTried_ && TTF_WasInit()) {
        // Set before the attempt, so a missing or unreadable font is not searched for again on
        // each placeholder.
        fontTried_ = true;
        std::string file = FontLocator::fallbackFile();
        if (!file.empty()) font_ = TTF_OpenFont(file.c_str(), 10);
    }
    // "ui/menu/star.png" is written as "star.png"; a name that ends in a slash leaves nothing and
    // shows "?".
    if (font_) {
        // The name without its folders, wrapped inside the box.
        std::string shown = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
        if (shown.empty()) shown = "?";
        SDL_Surface* text = TTF_RenderUTF8_Blended_Wrapped(font_, shown.c_str(), SDL_Color{255, 255, 255, 255}, n - 8);
        if (text) {
            SDL_Rect at{4, 4, n - 8, n - 8};
            SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
            // SDL_BlitSurface ignores the width and height of the destination, so the clip is what
            // keeps a tall wrapped name off the border.
            SDL_SetClipRect(s, &at);
            SDL_BlitSurface(text, nullptr, s, &at);
            SDL_SetClipRect(s, nullptr);
            SDL_FreeSurface(text);
        }
    }
    Texture2D* t = renderer_.createTexture(name, s, true);
    SDL_FreeSurface(s);
    return t ? t : TextureLoader::placeholder(name);
}

}  // namespace engine
