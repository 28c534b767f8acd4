/*
 * Reads sprite sheets into named frames and hands them out by name. readSheet() loads the property
 * list, picks and loads the texture, then turns each entry into a SpriteFrame according to the
 * sheet's format number. The map holds one reference per name, and sheets_ remembers which sheets
 * have been read. Lookups go through findSpriteFrame(); spriteFrameByName() adds a placeholder for
 * names it does not find.
 */
#include "engine/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>

#include "engine/FileNumbers.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PlistReader.h"
#include "engine/TextureCache.h"
#include "engine/Value.h"

namespace engine {

namespace {

// "{1,2}" or "{{1,2},{3,4}}": the numbers in order, whatever the braces, each finite and in range.
std::vector<float> numbersIn(const std::string& s) {
    // Characters that cannot start a number are skipped, so "{{2,3},{40,20}}" gives 2, 3, 40, 20.
    std::vector<float> out;
    const char* p = s.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '.') {
            char* end = nullptr;
            const double v = std::strtod(p, &end);
            // A lone '-' or '.' is no number and strtod would not move on; stopping here avoids an
            // endless loop and keeps what was read so far.
            if (end == p) break;
            out.push_back(FileNumbers::clamped(v));
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

Vec2 pointFrom(const Value& v) {
    auto n = numbersIn(v.asString());
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2();
}

// Too few numbers give an empty size, which readSheet() then replaces with the region's size.
Size sizeFrom(const Value& v) {
    auto n = numbersIn(v.asString());
    return n.size() >= 2 ? Size(n[0], n[1]) : Size();
}

Rect rectFrom(const Value& v) {
    auto n = numbersIn(v.asString());
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

// "ui/hud.plist" gives "ui/hud.png"; a name without a dot just gets the ending added.
std::string siblingPng(const std::string& plist) {
    auto dot = plist.rfind('.');
    return (dot == std::string::npos ? plist : plist.substr(0, dot)) + ".png";
}

// The picture a sheet names sits beside the sheet.
std::string besideSheet(const std::string& plist, const std::string& file) {
    auto slash = plist.rfind('/');
    return slash == std::string::npos ? file : plist.substr(0, slash + 1) + file;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache c;
    return c;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { readSheet(plist, ""); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureName) {
    readSheet(plist, textureName);
}

// The texture name given by the caller is used as it stands; names from the metadata are taken
// relative to the sheet's folder.
void SpriteFrameCache::readSheet(const std::string& plist, const std::string& textureName) {
    if (sheets_.count(plist)) return;
    // Sheets come from the asset folder like every other file; each failure is one log line
    // (the property-list reader writes its own when the bytes are not a property list).
    std::string bytes, why = "empty";
    // The starting reason "empty" covers a read that succeeds but yields no bytes.
    if (!FileUtils::readBytes(plist, bytes, &why) || bytes.empty()) {
        // A missing sheet is the usual case (the app ships few); any other reason is named.
        if (why == "missing")
            log("SpriteFrameCache: cannot read sheet '%s'", plist.c_str());
        else
            log("SpriteFrameCache: cannot read sheet '%s' (%s)", plist.c_str(), why.c_str());
        return;
    }
    Value root = PlistReader::readData(bytes);
    if (root.isDictionary() && root.size() == 0) return;  // logged by the reader
    const Value& frames = root["frames"];
    if (!frames.isDictionary() || frames.size() == 0) {
        log("SpriteFrameCache: sheet '%s' has no frames", plist.c_str());
        return;
    }
    // Marked as read only once frames are found, so a sheet that failed can be tried again.
    sheets_.insert(plist);
    const Value& meta = root["metadata"];
    std::string texName = textureName;
    if (texName.empty()) {
        // The order is realTextureFileName, then textureFileName, then the sheet's own name with
        // ".png".
        std::string named = meta["realTextureFileName"].asString();
        if (named.empty()) named = meta["textureFileName"].asString();
        texName = named.empty() ? siblingPng(plist) : besideSheet(plist, named);
    }
    Texture2D* texture = TextureCache::shared().addImage(texName);
    int format = static_cast<int>(meta["format"].asInt());
    if (format < 0 || format > 3) {
        log("SpriteFrameCache: sheet '%s' has unknown format %d; reading it as format 2", plist.c_str(), format);
        format = 2;
    }
    // The formats differ in their keys: 0 has separate numbers, 1 and 2 have strings, with
    // rotation read only in 2, and 3 has its own names plus aliases.
    for (const auto& [name, f] : frames.asDictionary()) {
        if (frames_.count(name)) continue;
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size original;
        if (format == 0) {
            auto num = [](const Value& v) { return FileNumbers::clamped(v.asDouble()); };
            rect = Rect(num(f["x"]), num(f["y"]), num(f["width"]), num(f["height"]));
            offset = Vec2(num(f["offsetX"]), num(f["offsetY"]));
            original = Size(std::abs(num(f["originalWidth"])), std::abs(num(f["originalHeight"])));
        } else if (format == 3) {
            // textureRect's size is the trimmed picture as shown (unrotated), like format 2's frame.
            Rect tr = rectFrom(f["textureRect"]);
            Size shown = sizeFrom(f["spriteSize"]);
            // Each side comes from spriteSize when that is positive, otherwise from textureRect.
            rect = Rect(tr.origin.x, tr.origin.y, shown.width > 0 ? shown.width : tr.size.width,
                        shown.height > 0 ? shown.height : tr.size.height);
            rotated = f["textureRotated"].asBool();
            offset = pointFrom(f["spriteOffset"]);
            original = sizeFrom(f["spriteSourceSize"]);
        } else {
            rect = rectFrom(f["frame"]);
            rotated = format == 2 && f["rotated"].asBool();
            offset = pointFrom(f["offset"]);
            original = sizeFrom(f["sourceSize"]);
        }
        // Without a usable original size the picture counts as untrimmed; a sprite would otherwise
        // get a content size without area.
        if (original.width <= 0 || original.height <= 0) original = rect.size;
        RefPtr<SpriteFrame> frame;
        if (texture->isPlaceholder()) {
            // The sheet's picture is missing: every frame shows the whole labelled placeholder.
            frame = new SpriteFrame(texture, Rect(0, 0, texture->getPixelsWide(), texture->getPixelsHigh()), false,
                                    Vec2(), texture->getContentSize());
        } else {
            frame = new SpriteFrame(texture, rect, rotated, offset, original);
        }
        // A new frame starts with one reference and the RefPtr added its own; this gives up the
        // first, so the count matches the real holders.
        frame->release();
        frames_[name] = frame;
        if (format == 3) {
            for (const Value& alias : f["aliases"].asArray()) {
                const std::string a = alias.asString();
                // An alias shares the frame object and never replaces a name already known.
                if (!a.empty() && !frames_.count(a)) frames_[a] = frame;
            }
        }
    }
}

// Ignores a null frame, and a name already present keeps the frame it has.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || frames_.count(name)) return;
    frames_[name] = frame;
}

// Returns null for an unknown name. The pointer is borrowed: a caller that keeps it past a purge
// needs its own reference.
SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) {
    if (SpriteFrame* f = findSpriteFrame(name)) return f;
    // Lives as long as the program, so clearing the cache does not bring the log line back.
    static std::set<std::string> reported;
    if (reported.insert(name).second) log("SpriteFrameCache: unknown frame '%s', using a placeholder", name.c_str());
    // The placeholder is not stored in frames_, so a sheet read later can still supply the name.
    Texture2D* t = TextureCache::shared().loader().placeholder(name);
    SpriteFrame* f = SpriteFrame::create(t, Rect(0, 0, t->getPixelsWide(), t->getPixelsHigh()));
    // The frame holds the texture by now; releasing before create() would have destroyed it.
    t->release();
    return f;
}

// Forgetting the sheets too lets them be read again. Frames that sprites hold live on.
void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    sheets_.clear();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A count of 1 means that this map entry is the only holder.
        if (it->second->referenceCount() == 1) {
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
