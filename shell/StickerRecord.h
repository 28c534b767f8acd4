#pragma once
#include "engine/Geometry.h"
#include "engine/Node.h"

// One sticker on a reward screen's board: where it was caught or printed, in the screen's
// design units, and its number. It is a node only so that boards can hold it by reference;
// it is never added to a scene. Each set names its own record type over it.
class StickerRecord : public engine::Node {
public:
    // A new record, owned by nobody until a board keeps it.
    template <class Record>
    static Record* make(const engine::Vec2& point, int stamp) {
        Record* record = engine::makeAutoreleased<Record>();
        record->setPoint(point);
        record->setStamp(stamp);
        return record;
    }

    void setPoint(const engine::Vec2& point) { point_ = point; }
    void setStamp(int stamp) { stamp_ = stamp; }
    engine::Vec2 getPoint() const { return point_; }
    int getStamp() const { return stamp_; }

private:
    engine::Vec2 point_;
    int stamp_ = 0;
};
