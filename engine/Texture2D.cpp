/*
 * Keeps a picture's data and, when destroyed, hands the handle back if both handle and callback
 * are set.
 */
#include "engine/Texture2D.h"

namespace engine {

Texture2D::Texture2D(std::string name, Size pixelSize, void* handle, Destroy destroy, bool placeholder)
    : name_(std::move(name)), size_(pixelSize), handle_(handle), destroy_(std::move(destroy)), placeholder_(placeholder) {}

Texture2D::~Texture2D() {
    if (handle_ && destroy_) destroy_(handle_);
}

}  // namespace engine
