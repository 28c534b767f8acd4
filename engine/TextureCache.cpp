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

Texture2D* HeaderOnlyTextureLoader::load(const std::string& fullPath, const std::string& name) {
    // PNG: 8-byte signature, then the IHDR chunk whose first fields are width and height (big endian).
    std::FILE* f = std::fopen(fullPath.c_str(), "rb");
    if (!f) return nullptr;
    unsigned char h[24];
    size_t n = std::fread(h, 1, sizeof h, f);
    std::fclose(f);
    static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n < sizeof h || std::equal(kSig, kSig + 8, h) == false) return nullptr;
    auto be32 = [&](int at) {
        return (uint32_t(h[at]) << 24) | (uint32_t(h[at + 1]) << 16) | (uint32_t(h[at + 2]) << 8) | h[at + 3];
    };
    uint32_t w = be32(16), ht = be32(20);
    if (w == 0 || ht == 0 || w > 16384 || ht > 16384) return nullptr;
    return new Texture2D(name, Size(float(w), float(ht)));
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
