/*
 * Loads pictures once per name and shares the textures. addImage() and addImageFromMemory() look
 * in the map first, then check the header and let the loader decode the bytes; a failure at any
 * step ends in a placeholder. The result is stored either way, so a failed name is not tried again
 * until its entry is removed.
 */
#include "engine/TextureCache.h"

#include <set>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

Texture2D* TextureLoader::placeholder(const std::string& name) {
    return new Texture2D(name, Size(TextureCache::kPlaceholderSize, TextureCache::kPlaceholderSize), nullptr, {}, true);
}

// Leaves the handle null and ignores the bytes; only the header's size is kept.
Texture2D* HeaderOnlyTextureLoader::decode(const PictureHeader& header, const std::string&, const std::string& name) {
    return new Texture2D(name, Size(static_cast<float>(header.width), static_cast<float>(header.height)));
}

TextureCache& TextureCache::shared() {
    static TextureCache c;
    return c;
}

TextureCache::TextureCache() : loader_(std::make_unique<HeaderOnlyTextureLoader>()) {}

// Null brings back the header-only loader, so loader_ is never empty. Textures already cached stay
// as they are.
void TextureCache::setLoader(std::unique_ptr<TextureLoader> loader) {
    loader_ = loader ? std::move(loader) : std::make_unique<HeaderOnlyTextureLoader>();
}

Texture2D* TextureCache::decoded(const std::string& name, const std::string& bytes, std::string& why) {
    PictureHeader header;
    if (!PictureHeader::read(name, bytes, header, why)) return nullptr;
    Texture2D* tex = loader_->decode(header, bytes, name);
    // The header was fine, so a null from the loader means the picture data itself is bad.
    if (!tex) why = "damaged";
    return tex;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (Texture2D* t = textureForKey(name)) return t;
    static std::set<std::string> reported;
    const std::string path = FileUtils::fullPathFor(name);
    // This reason stands when no path is found for the name and no read is tried.
    std::string bytes, why = "refused name";
    Texture2D* tex = nullptr;
    if (!path.empty() && FileUtils::readPath(path, bytes, &why)) tex = decoded(name, bytes, why);
    if (!tex) {
        if (reported.insert(name).second)
            log("TextureCache: cannot read picture '%s' (%s), using a placeholder", name.c_str(), why.c_str());
        tex = loader_->placeholder(name);
    }
    textures_[name] = tex;
    tex->release();  // the cache's RefPtr holds it now
    return tex;
}

Texture2D* TextureCache::addImageFromMemory(const std::string& key, const std::string& bytes) {
    if (Texture2D* t = textureForKey(key)) return t;
    static std::set<std::string> reported;
    std::string why = "no bytes";
    Texture2D* tex = bytes.empty() ? nullptr : decoded(key, bytes, why);
    if (!tex) {
        if (reported.insert(key).second)
            log("TextureCache: cannot read picture data '%s' (%s), using a placeholder", key.c_str(), why.c_str());
        tex = loader_->placeholder(key);
    }
    textures_[key] = tex;
    // Gives up the reference from creation; doing so before the map holds its own would destroy
    // the texture.
    tex->release();
    return tex;
}

Texture2D* TextureCache::textureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

// Replaces an entry of the same name, unlike the add functions above, which return the one they
// find.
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
            // Erasing makes the iterator invalid, so the loop must end here.
            return;
        }
}

void TextureCache::removeTextureForKey(const std::string& name) { textures_.erase(name); }

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Only the map holds it at a count of 1. Cached sprite frames hold their textures, so
        // purge SpriteFrameCache first to free those as well.
        if (it->second->referenceCount() == 1) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
