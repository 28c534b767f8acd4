#pragma once
#include <cstdint>
#include <string>

namespace engine {

enum class PictureFormat { Png, Jpeg };

// What a picture's header says, read before anything is decoded. A picture is decoded only as
// the format its name says (PNG for ".png", JPEG for ".jpg" and ".jpeg", in any case), only
// when its bytes are of that format, and only when the header's size is within the bound.
struct PictureHeader {
    static constexpr uint32_t kMaxSide = 4096;
    static constexpr uint64_t kMaxPixels = uint64_t{16} << 20;

    PictureFormat format = PictureFormat::Png;
    uint32_t width = 0, height = 0;

    // False, with the reason, when the picture is not to be decoded.
    static bool read(const std::string& name, const std::string& bytes, PictureHeader& out, std::string& why);
};

}  // namespace engine
