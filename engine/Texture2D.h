#pragma once
#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

// A picture in memory. The pixels live with the renderer backend (handle); headless runs have none.
class Texture2D : public Ref {
public:
    using Destroy = std::function<void(void*)>;
    Texture2D(std::string name, Size pixelSize, void* handle = nullptr, Destroy destroy = {}, bool placeholder = false);
    ~Texture2D() override;

    const std::string& getName() const { return name_; }
    const Size& getContentSize() const { return size_; }
    float getPixelsWide() const { return size_.width; }
    float getPixelsHigh() const { return size_.height; }
    void* getHandle() const { return handle_; }
    bool isPlaceholder() const { return placeholder_; }
    // Pictures are stored with premultiplied alpha by the loaders.
    bool hasPremultipliedAlpha() const { return true; }

private:
    std::string name_;
    Size size_;
    void* handle_;
    Destroy destroy_;
    bool placeholder_;
};

}  // namespace engine
