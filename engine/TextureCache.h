#pragma once
#include <map>
#include <memory>
#include <cstdint>
#include <string>

#include "engine/PictureHeader.h"
#include "engine/Texture2D.h"

namespace engine {

// Turns the bytes of a picture file into a texture; the SDL backend installs its own, headless
// runs keep the header's size only.
class TextureLoader {
public:
    virtual ~TextureLoader() = default;
    // A new texture (one reference, owned by the caller) of a picture whose header the cache has
    // checked, or null when the bytes cannot be decoded.
    virtual Texture2D* decode(const PictureHeader& header, const std::string& bytes, const std::string& name) = 0;
    // A visible stand-in of a fixed size with the name written on it.
    virtual Texture2D* placeholder(const std::string& name);
};

class HeaderOnlyTextureLoader : public TextureLoader {
public:
    Texture2D* decode(const PictureHeader& header, const std::string& bytes, const std::string& name) override;
};

// Textures by file name. Sprites hold references of their own, so a purge never frees a texture in use.
// A picture is read only as its name's format and within the header bound (PictureHeader).
class TextureCache {
public:
    static TextureCache& shared();
    static constexpr float kPlaceholderSize = 64;

    // Never null: a file that cannot be read gives a placeholder, logged once per name.
    Texture2D* addImage(const std::string& name);
    // A picture from the bytes of a picture file, cached under key and read as the format the
    // key's name says. Never null: bytes that cannot be read give a placeholder, logged once per key.
    Texture2D* addImageFromMemory(const std::string& key, const std::string& bytes);
    Texture2D* textureForKey(const std::string& name) const;
    // A texture of a given size without a file (headless tests, generated pictures).
    Texture2D* addVirtual(const std::string& name, Size size);
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    void removeAllTextures();
    // Drops the textures nothing else holds.
    void removeUnusedTextures();
    size_t count() const { return textures_.size(); }

    void setLoader(std::unique_ptr<TextureLoader> loader);
    TextureLoader& loader() { return *loader_; }

private:
    TextureCache();
    // The texture of a picture file's bytes, or null with the reason.
    Texture2D* decoded(const std::string& name, const std::string& bytes, std::string& why);
    std::map<std::string, RefPtr<Texture2D>> textures_;
    std::unique_ptr<TextureLoader> loader_;
};

}  // namespace engine
