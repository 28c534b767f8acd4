#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/Texture2D.h"

namespace engine {

// Turns a file into a texture; the SDL backend installs its own, headless runs read the PNG header only.
class TextureLoader {
public:
    virtual ~TextureLoader() = default;
    // A new texture (one reference, owned by the caller), or null when the file cannot be read.
    virtual Texture2D* load(const std::string& fullPath, const std::string& name) = 0;
    // A visible stand-in of a fixed size with the name written on it.
    virtual Texture2D* placeholder(const std::string& name);
};

class HeaderOnlyTextureLoader : public TextureLoader {
public:
    Texture2D* load(const std::string& fullPath, const std::string& name) override;
};

// Textures by file name. Sprites hold references of their own, so a purge never frees a texture in use.
class TextureCache {
public:
    static TextureCache& shared();
    static constexpr float kPlaceholderSize = 64;

    // Never null: a file that cannot be read gives a placeholder, logged once per name.
    Texture2D* addImage(const std::string& name);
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
