/*
 * Decodes a binary property list held in memory into a tree of Values. The bytes go to a Reader
 * that lives for one parse call: root checks the trailer at the end of the file and stores the
 * table position and field widths, then object follows references recursively from the top object.
 * root has to run first, because the offset and bounds helpers work from the fields it fills. A
 * failed check throws Damage, which parse turns into false and a reason. The node and byte totals
 * run across the whole decode, not per object.
 */
#include "engine/BinaryPlist.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "engine/PlistReader.h"

namespace engine {

namespace {

constexpr size_t kHeaderSize = 8;
constexpr size_t kTrailerSize = 32;

// A type of its own, so parse catches failed checks only; something like std::bad_alloc passes
// through to the caller.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void expect(bool ok, const char* why) {
    if (!ok) throw Damage(why);
}

// The ranges pick one to four bytes: 0xE9 becomes C3 A9, and 0x20AC becomes E2 82 AC. Surrogates
// are not filtered here; text replaces lone ones before calling.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

class Reader {
public:
    explicit Reader(const std::string& bytes) : b_(bytes) {}

    Value root() {
        // At least 41 bytes: header, one object byte and trailer. Without this the subtraction
        // below could wrap around.
        expect(b_.size() >= kHeaderSize + 1 + kTrailerSize, "too short");
        const size_t t = b_.size() - kTrailerSize;
        // The two widths are single bytes at 6 and 7 of the trailer; three 8-byte numbers follow
        // from 8 and end exactly at the end of the file.
        offsetSize_ = byte(t + 6);
        refSize_ = byte(t + 7);
        // A zero width would divide by zero below, and more than 8 bytes would not fit the 64-bit
        // result of number.
        expect(offsetSize_ >= 1 && offsetSize_ <= 8 && refSize_ >= 1 && refSize_ <= 8, "bad trailer sizes");
        const uint64_t count = number(t + 8, 8), top = number(t + 16, 8), table = number(t + 24, 8);
        expect(table > kHeaderSize && table <= t, "offset table outside the file");
        // Dividing the room avoids an overflow in count * offsetSize_. With 10 bytes of room and
        // 2-byte offsets, count may be at most 5. It also keeps offsetOf's table position in range
        // for an index below count_.
        expect(count >= 1 && count <= (t - table) / offsetSize_, "object count beyond the offset table");
        expect(top < count, "top object beyond the object count");
        table_ = static_cast<size_t>(table);
        count_ = static_cast<size_t>(count);
        return object(static_cast<size_t>(top), 0);
    }

private:
    uint8_t byte(size_t at) const {
        expect(at < b_.size(), "read past the end");
        return static_cast<uint8_t>(b_[at]);
    }

    // Big-endian unsigned number of n bytes at at, inside the file.
    uint64_t number(size_t at, size_t n) const {
        // Subtracting after the first test avoids at + n, which could wrap for a huge n;
        // needObjectBytes does the same.
        expect(at <= b_.size() && n <= b_.size() - at, "read past the end");
        uint64_t v = 0;
        for (size_t i = 0; i < n; ++i) v = (v << 8) | static_cast<uint8_t>(b_[at + i]);
        return v;
    }

    // Objects lie between the header and the offset table.
    void needObjectBytes(size_t at, uint64_t n) const {
        expect(at <= table_ && n <= table_ - at, "object runs into the offset table");
    }

    // Turns an object number into a file position through the table. The result is below table_,
    // so at least the marker byte can be read there.
    size_t offsetOf(size_t index) const {
        expect(index < count_, "reference beyond the object count");
        const uint64_t o = number(table_ + index * offsetSize_, offsetSize_);
        expect(o >= kHeaderSize && o < table_, "object offset outside the object area");
        return static_cast<size_t>(o);
    }

    // The element count of an object whose marker is at at; pos moves past the count.
    uint64_t countOf(size_t at, size_t& pos) const {
        // The low four bits hold counts up to 14; 15 means an integer object with the count
        // follows. Marker 0x53 gives 3 with pos at at + 1, while 5F 10 14 gives 20 with pos at at
        // + 3.
        const uint8_t info = byte(at) & 0x0F;
        pos = at + 1;
        if (info != 0x0F) return info;
        const uint8_t marker = byte(pos);
        expect((marker & 0xF0) == 0x10 && (marker & 0x0F) <= 3, "bad length of an object");
        const size_t n = size_t{1} << (marker & 0x0F);
        needObjectBytes(pos + 1, n);
        const uint64_t v = number(pos + 1, n);
        pos += 1 + n;
        return v;
    }

    // Charges one node and the given bytes. bytes_ never exceeds kMaxBytes, so the subtraction
    // cannot wrap, and callers charge before they copy so that an oversized result is refused
    // first.
    void spend(uint64_t bytes) {
        expect(++nodes_ <= PlistReader::kMaxNodes, "expands past the node budget");
        expect(bytes <= PlistReader::kMaxBytes - bytes_, "expands past the byte budget");
        bytes_ += static_cast<size_t>(bytes);
    }

    // Serves both string values and dictionary keys. An object of another type sets isText to
    // false and returns early, with nothing charged, so the caller decides whether that is an
    // error.
    std::string text(size_t at, bool& isText) {
        const uint8_t type = byte(at) >> 4;
        isText = type == 0x5 || type == 0x6;
        if (!isText) return std::string();
        size_t pos = 0;
        const uint64_t n = countOf(at, pos);
        if (type == 0x5) {
            needObjectBytes(pos, n);
            spend(n);
            return b_.substr(pos, static_cast<size_t>(n));
        }
        // n can be any 64-bit number here, so it is bounded before 2 * n and 3 * n are computed.
        expect(n <= table_ / 2, "object runs into the offset table");
        needObjectBytes(pos, 2 * n);
        // One UTF-16 unit needs at most 3 UTF-8 bytes; a pair needs 4 for its two units, so this
        // is an upper bound.
        spend(3 * n);
        std::string out;
        out.reserve(static_cast<size_t>(n));
        for (size_t i = 0; i < n; ++i) {
            uint32_t unit = static_cast<uint32_t>(number(pos + 2 * i, 2));
            // A high surrogate followed by a low one forms a single code point: D83D DE00 gives
            // 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra ++i skips the low half.
            if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < n) {
                const uint32_t low = static_cast<uint32_t>(number(pos + 2 * (i + 1), 2));
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                    ++i;
                    continue;
                }
            }
            // A surrogate without its partner becomes U+FFFD, since UTF-8 has no form for it. The
            // unit after a lone high one is still decoded by itself.
            appendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
        }
        return out;
    }

    size_t ref(size_t at) const {
        needObjectBytes(at, refSize_);
        const uint64_t r = number(at, refSize_);
        expect(r < count_, "reference beyond the object count");
        return static_cast<size_t>(r);
    }

    Value object(size_t index, int depth) {
        // The root has depth 0 and each array or dictionary level adds one, so a cycle of
        // references ends here instead of exhausting the stack.
        expect(depth <= PlistReader::kMaxDepth, "nested too deep, or refers to itself");
        const size_t at = offsetOf(index);
        const uint8_t marker = byte(at), type = marker >> 4, info = marker & 0x0F;
        // Charges the node even when it has no payload. Strings and data are charged a second node
        // along with their bytes.
        spend(0);
        switch (type) {
            case 0x0:
                expect(info == 0x0 || info == 0x8 || info == 0x9, "unknown marker");
                // Low bits 0 give an empty Value, 8 gives false and 9 gives true.
                return info == 0x0 ? Value() : Value(info == 0x9);
            case 0x1: {
                expect(info <= 4, "bad integer size");
                const size_t n = size_t{1} << info;
                needObjectBytes(at + 1, n);
                // Up to 8 bytes: 8 is signed, fewer unsigned. 16 bytes: the low 64 bits.
                return Value(static_cast<int64_t>(number(at + 1 + (n == 16 ? 8 : 0), n == 16 ? 8 : n)));
            }
            case 0x2:
            case 0x3: {
                expect(type == 0x2 ? (info == 2 || info == 3) : info == 3, "bad real size");
                const size_t n = size_t{1} << info;
                needObjectBytes(at + 1, n);
                // number has already put the big-endian bytes into a native integer, so the copies
                // below reinterpret its bits whatever the host's byte order.
                const uint64_t bits = number(at + 1, n);
                if (n == 4) {
                    const auto b32 = static_cast<uint32_t>(bits);
                    float f;
                    std::memcpy(&f, &b32, sizeof f);
                    return Value(static_cast<double>(f));
                }
                double d;
                std::memcpy(&d, &bits, sizeof d);
                return Value(d);  // a date is seconds since 2001-01-01, as a real
            }
            case 0x4: {
                size_t pos = 0;
                const uint64_t n = countOf(at, pos);
                needObjectBytes(pos, n);
                spend(n);
                return Value(b_.substr(pos, static_cast<size_t>(n)));
            }
            case 0x5:
            case 0x6: {
                bool isText = false;
                return Value(text(at, isText));
            }
            case 0x8:
                needObjectBytes(at + 1, info + 1u);
                expect(info < 8, "bad UID size");
                // The low bits hold the width minus one: marker 0x81 is followed by a 2-byte
                // number.
                return Value(static_cast<int64_t>(number(at + 1, info + 1u)));
            case 0xA:
            case 0xC: {
                size_t pos = 0;
                const uint64_t n = countOf(at, pos);
                // Bounding n first keeps n * refSize_ from overflowing and limits the reserve
                // below to what the file has room for.
                expect(n <= table_ / refSize_, "object runs into the offset table");
                needObjectBytes(pos, n * refSize_);
                Value::Array items;
                items.reserve(static_cast<size_t>(n));
                // An index that occurs twice is decoded and charged twice, giving two separate
                // copies.
                for (size_t i = 0; i < n; ++i) items.push_back(object(ref(pos + i * refSize_), depth + 1));
                return Value(std::move(items));
            }
            case 0xD: {
                size_t pos = 0;
                const uint64_t n = countOf(at, pos);
                expect(n <= table_ / (2 * refSize_), "object runs into the offset table");
                needObjectBytes(pos, 2 * n * refSize_);
                Value::Dictionary entries;
                for (size_t i = 0; i < n; ++i) {
                    bool isText = false;
                    // The n key references come first, then the n value references. With n = 2 and
                    // 1-byte references, keys sit at pos and pos + 1, their values at pos + 2 and
                    // pos + 3.
                    std::string key = text(offsetOf(ref(pos + i * refSize_)), isText);
                    expect(isText, "a key that is not a string");
                    Value v = object(ref(pos + (n + i) * refSize_), depth + 1);
                    entries.emplace(std::move(key), std::move(v));  // a repeated key keeps its first value
                }
                return Value(std::move(entries));
            }
            default:
                throw Damage("unknown marker");
        }
    }

    // A reference, not a copy: the bytes must outlive the Reader, as they do within parse.
    const std::string& b_;
    size_t offsetSize_ = 0, refSize_ = 0, table_ = 0, count_ = 0;
    size_t nodes_ = 0, bytes_ = 0;
};

}  // namespace

// Input shorter than the header also fails this comparison. out is assigned only once the whole
// tree is decoded, so a failure leaves it as it was; why is left alone on success.
bool BinaryPlist::parse(const std::string& bytes, Value& out, std::string& why) {
    if (bytes.compare(0, kHeaderSize, "bplist00") != 0) {
        why = "not a binary property list";
        return false;
    }
    try {
        out = Reader(bytes).root();
        return true;
    } catch (const Damage& d) {
        why = d.what();
        return false;
    }
}

}  // namespace engine
