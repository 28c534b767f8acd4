#pragma once
#include <functional>
#include <vector>

#include "engine/Ref.h"
#include "shell/StickerRecord.h"

namespace engine {
class Node;
}

// The stickers a reward screen has given since the process started, in the order given. A
// board is only ever added to; it is never stored.
class StickerBoard {
public:
    using StickerPicture = std::function<engine::Node*(int stamp)>;

    // The board of one reward screen, kept until the process ends, past every scene and the
    // engine's own statics.
    template <class Screen>
    static StickerBoard& of() {
        static StickerBoard* kept = new StickerBoard;
        return *kept;
    }

    void add(StickerRecord* record) { records_.emplace_back(record); }
    const std::vector<engine::RefPtr<StickerRecord>>& records() const { return records_; }
    size_t size() const { return records_.size(); }

    // Puts every sticker's picture on the parent, at its point cut to whole units.
    void drawOn(engine::Node* parent, const StickerPicture& picture, int z) const;

private:
    std::vector<engine::RefPtr<StickerRecord>> records_;
};
