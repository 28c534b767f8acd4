#include "engine/TextureCache.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

Texture2D* TextureLoader::placeholder(const std::string& name) {
    return new Texture2D(name, Size(TextureCache::kPlaceholderSize, TextureCache::kPlaceholderSize), nullptr, {}, true);
}

Texture2D* TextureLoader::loadFromMemory(const std::string& bytes, const std::string& name) {
    uint32_t w = 0, h = 0;
    if (!HeaderOnlyTextureLoader::pngSize(bytes, w, h)) return nullptr;
    return new Texture2D(name, Size(float(w), float(h)));
}

bool HeaderOnlyTextureLoader::pngSize(const std::string& bytes, uint32_t& width, uint32_t& height) {
    // PNG: 8-byte signature, then the IHDR chunk whose first fields are width and height (big endian).
    static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < 24) return false;
    const auto* h = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!std::equal(kSig, kSig + 8, h)) return false;
    auto be32 = [&](int at) {
        return (uint32_t(h[at]) << 24) | (uint32_t(h[at + 1]) << 16) | (uint32_t(h[at + 2]) << 8) | h[at + 3];
    };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

Texture2D* HeaderOnlyTextureLoader::load(const std::string& fullPath, const std::string& name) {
    std::FILE* f = std::fopen(fullPath.c_str(), "rb");
    if (!f) return nullptr;
    std::string head(24, '\0');
    size_t n = std::fread(&head[0], 1, head.size(), f);
    std::fclose(f);
    head.resize(n);
    return loadFromMemory(head, name);
}

Texture2D* HeaderOnlyTextureLoader::loadFromMemory(const std::string& bytes, const std::string& name) {
    return TextureLoader::loadFromMemory(bytes, name);
}

TextureCache& TextureCache::shared() {
    static TextureCache c;
    return c;
}

TextureCache::TextureCache() : loader_(std::make_unique<HeaderOnlyTextureLoader>()) {}

void TextureCache::setLoader(std::unique_ptr<TextureLoader> loader) {
    loader_ = loader ? std::move(loader) : std::make_unique<HeaderOnlyTextureLoader>();
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (Texture2D* t = textureForKey(name)) return t;
    static std::set<std::string> reported;
    std::string path = FileUtils::fullPathFor(name);
    Texture2D* tex = path.empty() ? nullptr : loader_->load(path, name);
    if (!tex) {
        if (reported.insert(name).second) log("TextureCache: cannot read picture '%s', using a placeholder", name.c_str());
        tex = loader_->placeholder(name);
    }
    textures_[name] = tex;
    tex->release();  // the cache's RefPtr holds it now
    return tex;
}

Texture2D* TextureCache::addImageFromMemory(const std::string& key, const std::string& bytes) {
    if (Texture2D* t = textureForKey(key)) return t;
    static std::set<std::string> reported;
    Texture2D* tex = bytes.empty() ? nullptr : loader_->loadFromMemory(bytes, key);
    if (!tex) {
        if (reported.insert(key).second) log("TextureCache: cannot read picture data '%s', using a placeholder", key.c_str());
        tex = loader_->placeholder(key);
    }
    textures_[key] = tex;
    tex->release();
    return tex;
}

Texture2D* TextureCache::textureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

Texture2D* TextureCache::addVirtual(const std::string& name, Size size) {
    Texture2D* tex = new Texture2D(name, size);
    textures_[name] = tex;
    tex->release();
    return tex;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
}

void TextureCache::removeTextureForKey(const std::string& name) { textures_.erase(name); }

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->referenceCount() == 1) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
