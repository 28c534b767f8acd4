/*
 * Copies the current link's address to "link_url" and moves the stored counter on by one, starting
 * again at 0 after the last link. Without a version it returns before writing anything.
 */
#include "shell/LinkRotation.h"

#include <climits>
#include <cstdio>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"

void LinkRotation::advance() {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    if (store.getInt("link_version") == 0) return;
    const int count = store.getInt("link_number");
    int current = store.getInt("link_current");
    // A counter outside the list would never come round again.
    if (current < 0 || (count > 0 && current >= count)) {
        engine::log("link_current %d is outside the %d links; starting again from 0", current, count);
        current = 0;
    }
    char key[32];
    std::snprintf(key, sizeof key, "link_%i_url", current);
    store.setString("link_url", store.getString(key));
    // With 3 links the counter runs 0, 1, 2, 0. The INT_MAX test keeps the addition from
    // overflowing.
    const int next = current < INT_MAX ? current + 1 : 0;
    store.setInt("link_current", next == count ? 0 : next);
}
