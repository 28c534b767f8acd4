/*
 * Holds one process-wide hook for mapping names; while none is installed, or an empty one is,
 * resolve returns the name unchanged.
 */
#include "engine/NameResolver.h"

namespace engine {

namespace {
NameResolver::Hook& hook() {
    static NameResolver::Hook h;
    return h;
}
}  // namespace

void NameResolver::install(Hook h) { hook() = std::move(h); }

std::string NameResolver::resolve(NameUse use, const std::string& name) { return hook() ? hook()(use, name) : name; }

}  // namespace engine
