/*
 * Draws a number unlike the one stored under the key, then stores it for the next play. A key
 * never stored reads 0, so the first draw avoids 0.
 */
#include "shell/UnlikeLast.h"

#include "engine/KeyValueStore.h"
#include "shell/DrawAgain.h"

int UnlikeLast::draw(const std::string& key, const std::function<int()>& draw, int low, int high, const char* what,
                     const std::function<bool(int)>& fits) {
    engine::KeyValueStore& store = engine::KeyValueStore::shared();
    const int last = store.getInt(key);
    const int value = DrawAgain::until(
        draw, [last, &fits](int v) { return v != last && (!fits || fits(v)); }, low, high, what);
    store.setInt(key, value);
    return value;
}
