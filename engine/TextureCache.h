#pragma once
#include <map>
#include <memory>
#include <cstdint>
#include <string>

#include "engine/Texture2D.h"

namespace engine {

// Turns a file into a texture; the SDL backend installs its own, headless runs read the PNG header only.
class TextureLoader {
public:
    virtual ~TextureLoader() = default;
    // A new texture (one reference, owned by the caller), or null when the file cannot be read.
    virtual Texture2D* load(const std::string& fullPath, const std::string& name) = 0;
    // The same from the bytes of a picture file (an embedded particle texture). The default reads
    // the PNG header only, as the headless loader does.
    virtual Texture2D* loadFromMemory(const std::string& bytes, const std::string& name);
    // A visible stand-in of a fixed size with the name written on it.
    virtual Texture2D* placeholder(const std::string& name);
};

class HeaderOnlyTextureLoader : public TextureLoader {
public:
    Texture2D* load(const std::string& fullPath, const std::string& name) override;
    Texture2D* loadFromMemory(const std::string& bytes, const std::string& name) override;
    // Width and height from a PNG's IHDR chunk; false when the bytes are not a PNG.
    static bool pngSize(const std::string& bytes, uint32_t& width, uint32_t& height);
};

// Textures by file name. Sprites hold references of their own, so a purge never frees a texture in use.
class TextureCache {
public:
    static TextureCache& shared();
    static constexpr float kPlaceholderSize = 64;

    // Never null: a file that cannot be read gives a placeholder, logged once per name.
    Texture2D* addImage(const std::string& name);
    // A picture from the bytes of a picture file, cached under key. Never null: bytes that cannot
    // be read give a placeholder, logged once per key.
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
    std::map<std::string, RefPtr<Texture2D>> textures_;
    std::unique_ptr<TextureLoader> loader_;
};

}  // namespace engine
