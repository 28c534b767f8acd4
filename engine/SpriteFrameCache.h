#pragma once
#include <map>
#include <set>
#include <string>

#include "engine/SpriteFrame.h"

namespace engine {

// Frames by name, from sheet property lists. A sheet is read once; a known frame name keeps its first frame.
class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    // Reads "<sheet>.plist" style frame lists; the texture is the plist's own metadata name
    // or the sheet's name with ".png". Unreadable sheets are logged and add nothing.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureName);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Never null: an unknown name gives a placeholder frame, logged once.
    SpriteFrame* spriteFrameByName(const std::string& name);
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    bool hasSheet(const std::string& plist) const { return sheets_.count(plist) > 0; }
    void removeSpriteFrames();
    void removeUnusedSpriteFrames();

private:
    void readSheet(const std::string& plist, const std::string& textureName);
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    std::set<std::string> sheets_;
};

}  // namespace engine
