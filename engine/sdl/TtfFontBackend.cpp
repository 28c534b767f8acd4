/*
 * Lays label text out into coverage masks, one for the letters and one for their outline, and
 * turns the masks into textures on request. The measuring, line listing and drawing calls share a
 * short list of recent layouts, so a label measured and then drawn is laid out once. A layout is
 * built in a fixed order: open the font, wrap the text, check the size on metrics, render the
 * lines, then combine them into the masks. With no usable font, or past the size bound, measuring
 * falls back to fixed metrics and drawing gives null.
 */
#include "engine/sdl/TtfFontBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "engine/Log.h"
#include "engine/sdl/FontLocator.h"

namespace engine {

namespace {

constexpr size_t kRecentLayouts = 32;

// Two styles share a layout when their keys match, so a field that changes the layout has to be
// part of the key. The zero byte keeps text "ab" with font "c" apart from text "a" with font "bc".
std::string keyOf(const LabelStyle& s) {
    std::string k = s.text;
    k.push_back('\0');
    k += s.font;
    char buf[160];
    std::snprintf(buf, sizeof buf, "|%g|%gx%g|%d|%d|%d,%d,%d|%g", static_cast<double>(s.size),
                  static_cast<double>(s.box.width), static_cast<double>(s.box.height), static_cast<int>(s.alignment),
                  s.outline ? 1 : 0, s.outlineColor.r, s.outlineColor.g, s.outlineColor.b,
                  static_cast<double>(s.outlineWidth));
    return k + buf;
}

int outlinePixels(const LabelStyle& s) {
    if (!s.outline || s.outlineWidth <= 0) return 0;
    // An outline that is switched on is at least one pixel: a width of 0.3 rounds to 0 and is
    // raised to 1, while 2.5 rounds to 3.
    return std::max(1, static_cast<int>(std::lround(s.outlineWidth)));
}

int pixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 512); }

// Start of each UTF-8 code point.
std::vector<size_t> codepointStarts(const std::string& s) {
    std::vector<size_t> out;
    // Continuation bytes have the form 10xxxxxx. In "é" (C3 A9), C3 masks to C0 and counts as a
    // start, A9 masks to 80 and is skipped.
    for (size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) out.push_back(i);
    return out;
}

int widthOf(TTF_Font* f, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    // Text that cannot be measured counts as zero wide, so the wrapping treats it as fitting.
    return TTF_SizeUTF8(f, s.c_str(), &w, &h) == 0 ? w : 0;
}

bool withinBound(int64_t w, int64_t h) {
    // The area is a limit of its own: 4096x1024 is exactly kMaxPixels and passes, 4096x2048 does
    // not though each side is allowed. The sides are 64-bit so the product of large measured sizes
    // does not overflow.
    return w <= TtfFontBackend::kMaxSide && h <= TtfFontBackend::kMaxSide && w * h <= TtfFontBackend::kMaxPixels;
}

// Greedy word wrap of one paragraph; a word wider than the line is broken between code points.
// Stops once out holds more than maxLines lines.
void wrapParagraph(TTF_Font* f, const std::string& para, int maxWidth, size_t maxLines, std::vector<std::string>& out) {
    // A width of 0 means there is no box, and the paragraph stays on one line.
    if (maxWidth <= 0 || widthOf(f, para) <= maxWidth) {
        out.push_back(para);
        return;
    }
    std::vector<std::string> words;
    size_t start = 0;
    // Runs once more at the very end, so a trailing space gives an empty last word. Double spaces
    // give empty words too, which puts both spaces back when the words are joined.
    while (start <= para.size()) {
        size_t sp = para.find(' ', start);
        if (sp == std::string::npos) sp = para.size();
        words.push_back(para.substr(start, sp - start));
        start = sp + 1;
    }
    std::string line;
    for (const std::string& w : words) {
        if (out.size() > maxLines) return;
        std::string candidate = line.empty() ? w : line + " " + w;
        if (widthOf(f, candidate) <= maxWidth) {
            line = candidate;
            continue;
        }
        if (!line.empty()) out.push_back(line);
        line.clear();
        if (widthOf(f, w) <= maxWidth) {
            line = w;
            continue;
        }
        // Break the long word.
        std::vector<size_t> cps = codepointStarts(w);
        std::string piece;
        for (size_t i = 0; i < cps.size(); ++i) {
            size_t end = i + 1 < cps.size() ? cps[i + 1] : w.size();
            std::string ch = w.substr(cps[i], end - cps[i]);
            // A piece is only closed when it holds something, so a code point wider than the line
            // still gets a line of its own and the loop moves on.
            if (!piece.empty() && widthOf(f, piece + ch) > maxWidth) {
                out.push_back(piece);
                piece.clear();
                if (out.size() > maxLines) return;
            }
            piece += ch;
        }
        // The rest of the broken word stays open, so the next word can follow it on the same line.
        line = piece;
    }
    out.push_back(line);
}

// Coverage of a TTF surface (ARGB8888 from the blended renderers) max-combined into a mask.
void stamp(SDL_Surface* s, std::vector<uint8_t>& mask, int mw, int mh, int x0, int y0) {
    // A line whose rendering failed arrives here as null and leaves the mask as it was.
    if (!s) return;
    SDL_Surface* conv = s->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? s
                            : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!conv) return;
    SDL_LockSurface(conv);
    for (int y = 0; y < conv->h; ++y) {
        int my = y0 + y;
        // Rows and columns outside the mask are skipped; text larger than its box is cut off at
        // the edges.
        if (my < 0 || my >= mh) continue;
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch);
        for (int x = 0; x < conv->w; ++x) {
            int mx = x0 + x;
            if (mx < 0 || mx >= mw) continue;
            uint8_t a = static_cast<uint8_t>(row[x] >> 24);
            uint8_t& d = mask[static_cast<size_t>(my) * static_cast<size_t>(mw) + static_cast<size_t>(mx)];
            // Keeping the larger value lets neighbouring lines overlap without one erasing the
            // other's edges.
            if (a > d) d = a;
        }
    }
    SDL_UnlockSurface(conv);
    if (conv != s) SDL_FreeSurface(conv);
}

}  // namespace

TtfFontBackend::TtfFontBackend(SdlRenderer& renderer) : renderer_(renderer) {}

TtfFontBackend::~TtfFontBackend() {
    if (TTF_WasInit())
        for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

// Fonts are kept per name and pixel size and stay open until the backend is destroyed; callers
// borrow the pointer.
TTF_Font* TtfFontBackend::font(const std::string& name, int size) {
    auto key = std::make_pair(name, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    std::string file = FontLocator::resolve(name);
    if (!file.empty()) {
        f = TTF_OpenFont(file.c_str(), size);
        if (!f) {
            // Shared by all backends in the process, so an unreadable file is logged once although
            // it is tried at several sizes.
            static std::set<std::string> reported;
            if (reported.insert(file).second)
                log("Label: cannot read font file %s (%s); using %s", file.c_str(), TTF_GetError(),
                    FontLocator::fallbackFile().c_str());
            std::string fallback = FontLocator::fallbackFile();
            // When the file that just failed is the fallback itself, opening it again is
            // pointless.
            if (!fallback.empty() && fallback != file) f = TTF_OpenFont(fallback.c_str(), size);
        }
    }
    fonts_[key] = f;  // null too: the fixed metrics stand in, and the failure is not retried
    return f;
}

// Gives null when there is no font, a layout marked refused when the label is too large, and
// otherwise the finished masks. SDL surfaces live only inside this call, so each way out after the
// rendering has to free them.
std::shared_ptr<TtfFontBackend::Layout> TtfFontBackend::build(const LabelStyle& s) {
    auto out = std::make_shared<Layout>();
    TTF_Font* f = font(s.font, pixelSize(s.size));
    if (!f) return nullptr;
    const int o = outlinePixels(s);
    // The outline is a setting on the cached font, which other labels share; line metrics must be
    // read with it at 0.
    TTF_SetFontOutline(f, 0);
    // At least 1, because the line limit below divides by it.
    const int skip = std::max(1, TTF_FontLineSkip(f)), fontH = TTF_FontHeight(f);
    // Every size is checked on the metrics first: a glyph rendered is a surface allocated.
    auto refuse = [&](int64_t w, int64_t h) {
        log("Label: \"%s\" in %s at %d would be %lldx%lld pixels, past the %dx%d bound; it is not drawn",
            s.text.substr(0, 32).c_str(), s.font.c_str(), pixelSize(s.size), static_cast<long long>(w),
            static_cast<long long>(h), kMaxSide, kMaxSide);
        // A refused layout is returned like any other, so layout() remembers it and the log line
        // is not repeated while it stays in the list.
        out->refused = true;
        out->lines.clear();
        return out;
    };
    // Lines: the text's own breaks, then wrapping inside the box.
    const int maxWidth = s.box.width > 0 ? std::max(1, static_cast<int>(s.box.width) - 2 * o) : 0;
    // Enough lines to prove the text too tall. With a skip of 20 this is 205, and a 206th line
    // puts the height past 205 * 20 = 4100, over kMaxSide, so wrapping further would be wasted.
    const size_t maxLines = static_cast<size_t>(kMaxSide / skip) + 1;
    size_t start = 0;
    // The comparison includes the end, so text that closes with a line break gets an empty last
    // line, which counts in the height.
    while (start <= s.text.size() && out->lines.size() <= maxLines) {
        size_t nl = s.text.find('\n', start);
        if (nl == std::string::npos) nl = s.text.size();
        std::string para = s.text.substr(start, nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        wrapParagraph(f, para, maxWidth, maxLines, out->lines);
        start = nl + 1;
    }
    const int n = static_cast<int>(out->lines.size());
    int64_t measuredWidth = 0, lineHeight = fontH;
    for (const std::string& line : out->lines) {
        int w = 0, h = 0;
        if (line.empty() || TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) continue;
        measuredWidth = std::max<int64_t>(measuredWidth, w);
        lineHeight = std::max<int64_t>(lineHeight, h);
    }
    // The last line takes its full height, the others one skip each: 3 lines with skip 20 and
    // height 18 make 58, or 62 with a 2 pixel outline. A single line taller than that sum wins
    // instead.
    const int64_t textHeight = std::max<int64_t>(static_cast<int64_t>(n - 1) * skip + fontH, lineHeight) + 2 * o;
    if (!withinBound(measuredWidth + 2 * o, textHeight)) return refuse(measuredWidth + 2 * o, textHeight);
    std::vector<SDL_Surface*> fills(out->lines.size(), nullptr), outlines(out->lines.size(), nullptr);
    int widest = 0;
    const SDL_Color white{255, 255, 255, 255};
    for (int i = 0; i < n; ++i) {
        const std::string& line = out->lines[i];
        if (line.empty()) continue;
        fills[i] = TTF_RenderUTF8_Blended(f, line.c_str(), white);
        if (fills[i]) widest = std::max(widest, fills[i]->w);
    }
    if (o > 0) {
        // Must go back to 0 after the loop, or the next label to use this cached font would be
        // measured and filled with the outline on.
        TTF_SetFontOutline(f, o);
        for (int i = 0; i < n; ++i)
            if (!out->lines[i].empty()) outlines[i] = TTF_RenderUTF8_Blended(f, out->lines[i].c_str(), white);
        TTF_SetFontOutline(f, 0);
    }
    // A box side that is given wins over the text and is rounded up, so 99.2 becomes 100; a side
    // of 0 is sized from the rendered lines.
    out->width = s.box.width > 0 ? static_cast<int>(std::ceil(s.box.width)) : widest + 2 * o;
    out->height = s.box.height > 0 ? static_cast<int>(std::ceil(s.box.height)) : (n - 1) * skip + fontH + 2 * o;
    out->width = std::max(out->width, 0);
    out->height = std::max(out->height, 0);
    // The earlier check covered only the text; a box can be larger than its text and is caught
    // here, before the masks are allocated.
    if (!withinBound(out->width, out->height)) {
        for (SDL_Surface* p : fills)
            if (p) SDL_FreeSurface(p);
        for (SDL_Surface* p : outlines)
            if (p) SDL_FreeSurface(p);
        return refuse(out->width, out->height);
    }
    const size_t area = static_cast<size_t>(out->width) * static_cast<size_t>(out->height);
    out->fill.assign(area, 0);
    out->hasOutline = o > 0;
    if (o > 0) out->outline.assign(area, 0);
    for (int i = 0; i < n; ++i) {
        if (!fills[i]) continue;
        int lw = fills[i]->w;
        // In a layout 100 wide with a 2 pixel outline, a line of 60 starts at 2 on the left, 20 in
        // the centre and 38 on the right.
        int x = o;
        if (s.alignment == TextAlignment::Center) {
            x = (out->width - lw) / 2;
        } else if (s.alignment == TextAlignment::Right) {
            x = out->width - o - lw;
        }
        int y = o + i * skip;
        stamp(fills[i], out->fill, out->width, out->height, x, y);
        // The outlined rendering reaches o pixels further on each side, so it starts o earlier to
        // sit evenly around the fill.
        if (outlines[i]) stamp(outlines[i], out->outline, out->width, out->height, x - o, y - o);
    }
    for (SDL_Surface* p : fills)
        if (p) SDL_FreeSurface(p);
    for (SDL_Surface* p : outlines)
        if (p) SDL_FreeSurface(p);
    return out;
}

std::shared_ptr<TtfFontBackend::Layout> TtfFontBackend::layout(const LabelStyle& s) {
    const std::string key = keyOf(s);
    // The list runs from most to least recently used. A hit is moved to the front by relinking its
    // node, and the entry at the back is the one dropped.
    for (auto it = recent_.begin(); it != recent_.end(); ++it) {
        if (it->first == key) {
            recent_.splice(recent_.begin(), recent_, it);
            return recent_.front().second;
        }
    }
    auto made = build(s);
    // A missing font is not remembered as a layout; font() already holds the null, so asking again
    // is cheap.
    if (!made) return nullptr;
    recent_.emplace_front(key, made);
    if (recent_.size() > kRecentLayouts) recent_.pop_back();
    return made;
}

Size TtfFontBackend::measure(const LabelStyle& s) {
    if (s.text.empty()) return fixed_.measure(s);
    auto l = layout(s);
    // Takes in both a missing font and a refused layout, so a label that is not drawn still has a
    // size.
    if (!l || l->refused) return fixed_.measure(s);
    return Size(static_cast<float>(l->width), static_cast<float>(l->height));
}

// Empty both when there is no font and when the layout was refused.
std::vector<std::string> TtfFontBackend::lines(const LabelStyle& s) {
    auto l = layout(s);
    return l ? l->lines : std::vector<std::string>();
}

Texture2D* TtfFontBackend::textureFrom(const std::vector<uint8_t>& mask, int w, int h, const std::string& name) {
    if (w <= 0 || h <= 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) {
            uint32_t a = mask[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
            // Coverage becomes alpha: 0x80 gives 0x80FFFFFF, half transparent white.
            row[x] = (a << 24) | 0x00FFFFFFu;  // white; the renderer premultiplies it
        }
    }
    SDL_UnlockSurface(s);
    Texture2D* t = renderer_.createTexture(name, s);
    SDL_FreeSurface(s);
    return t;
}

// The texture is new on each call; only the layout is reused. The name takes the first 32 bytes of
// the text.
Texture2D* TtfFontBackend::render(const LabelStyle& s) {
    if (s.text.empty()) return nullptr;
    auto l = layout(s);
    return l && !l->refused ? textureFrom(l->fill, l->width, l->height, "<label " + s.text.substr(0, 32) + ">")
                            : nullptr;
}

Texture2D* TtfFontBackend::renderOutline(const LabelStyle& s) {
    if (s.text.empty()) return nullptr;
    auto l = layout(s);
    if (!l || l->refused || !l->hasOutline) return nullptr;
    // Comes from the same layout as render's picture, so both have the same size and line up when
    // placed at the same spot.
    return textureFrom(l->outline, l->width, l->height, "<label outline " + s.text.substr(0, 32) + ">");
}

}  // namespace engine
