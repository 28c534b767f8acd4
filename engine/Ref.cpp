/*
 * Deletes an object when its last reference goes, and keeps the list of references to be given up
 * at the next drain.
 */
#include "engine/Ref.h"

#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {
std::vector<Ref*>& pool() {
    static std::vector<Ref*> p;
    return p;
}
}  // namespace

void Ref::releaseLast() {
    if (count_ == 0) {
        log("Ref: release of an object with no references");
        return;
    }
    count_ = 0;
    delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

void AutoreleasePool::add(Ref* object) { pool().push_back(object); }

void AutoreleasePool::drain() {
    std::vector<Ref*> batch;
    // Emptied before the loop because a release can run a destructor that adds to the pool, and
    // growing the vector being walked would invalidate the iteration.
    batch.swap(pool());
    for (Ref* r : batch) r->release();
}

size_t AutoreleasePool::pendingCount() { return pool().size(); }

}  // namespace engine
