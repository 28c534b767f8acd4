/*
 * Decides from a picture's name and first bytes whether it may be decoded, and reports its format
 * and size. PictureHeader::read picks one parser by the name's suffix; the parser checks the
 * signature, finds the width and height, and leaves a reason when it cannot. The size bounds are
 * applied last, to whatever the parser found.
 */
#include "engine/PictureHeader.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Only the characters of name are lowered, so suffix must be given in lower case.
bool endsWith(const std::string& name, const char* suffix) {
    const std::string s(suffix);
    if (name.size() < s.size()) return false;
    return std::equal(s.begin(), s.end(), name.end() - static_cast<std::ptrdiff_t>(s.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

// Reads n bytes as a big-endian number. The caller checks that at + n lies inside b.
uint32_t be(const std::string& b, size_t at, size_t n) {
    uint32_t v = 0;
    for (size_t i = 0; i < n; ++i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

// The signature, then IHDR first: its width and height.
bool pngSize(const std::string& b, uint32_t& w, uint32_t& h, std::string& why) {
    static const char kSig[] = "\x89PNG\r\n\x1a\n";
    if (b.size() < 8 || b.compare(0, 8, kSig, 8) != 0) {
        why = "not a PNG, whatever its name says";
        return false;
    }
    // 24 bytes cover the signature (8), the chunk length (4), its type (4), the width (4) and the
    // height (4).
    if (b.size() < 24 || be(b, 8, 4) != 13 || b.compare(12, 4, "IHDR") != 0) {
        why = "a PNG without its header";
        return false;
    }
    w = be(b, 16, 4);
    h = be(b, 20, 4);
    return true;
}

// The segments up to the first frame header (SOF0 to SOF15, less DHT, JPG and DAC).
bool jpegSize(const std::string& b, uint32_t& w, uint32_t& h, std::string& why) {
    if (b.size() < 4 || static_cast<uint8_t>(b[0]) != 0xFF || static_cast<uint8_t>(b[1]) != 0xD8) {
        why = "not a JPEG, whatever its name says";
        return false;
    }
    // Set ahead of the walk so that each failing return below carries it.
    why = "a JPEG without a frame header";
    size_t pos = 2;
    while (pos < b.size()) {
        if (static_cast<uint8_t>(b[pos]) != 0xFF) return false;
        while (pos < b.size() && static_cast<uint8_t>(b[pos]) == 0xFF) ++pos;  // fill bytes
        if (pos >= b.size()) return false;
        const uint8_t marker = static_cast<uint8_t>(b[pos++]);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
        // Image data or the end of the picture has come before any frame header, so no size can
        // follow.
        if (marker == 0xD9 || marker == 0xDA || pos + 2 > b.size()) return false;
        // The length counts its own two bytes. With FF E0 at 2, pos is now 4; a length of 16 puts
        // the next marker at 20.
        const uint32_t length = be(b, pos, 2);
        if (length < 2) return false;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (length < 7 || pos + 7 > b.size()) return false;
            // After the length (2) and the sample precision (1) come the height, then the width.
            h = be(b, pos + 3, 2);
            w = be(b, pos + 5, 2);
            return true;
        }
        pos += length;
    }
    return false;
}

}  // namespace

bool PictureHeader::read(const std::string& name, const std::string& bytes, PictureHeader& out, std::string& why) {
    out = PictureHeader();
    bool ok;
    if (endsWith(name, ".png")) {
        out.format = PictureFormat::Png;
        ok = pngSize(bytes, out.width, out.height, why);
    } else if (endsWith(name, ".jpg") || endsWith(name, ".jpeg")) {
        out.format = PictureFormat::Jpeg;
        ok = jpegSize(bytes, out.width, out.height, why);
    } else {
        why = "only .png, .jpg and .jpeg pictures are read";
        return false;
    }
    if (!ok) return false;
    if (out.width == 0 || out.height == 0) {
        why = "an empty picture";
        return false;
    }
    // 4096 x 4096 is exactly kMaxPixels and still passes.
    if (out.width > kMaxSide || out.height > kMaxSide ||
        static_cast<uint64_t>(out.width) * out.height > kMaxPixels) {
        why = std::to_string(out.width) + "x" + std::to_string(out.height) + ", more than " +
              std::to_string(kMaxSide) + " a side";
        return false;
    }
    return true;
}

}  // namespace engine
