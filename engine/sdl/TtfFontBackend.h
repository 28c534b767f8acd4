#pragma once
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine {

// Labels on SDL2_ttf. The text is laid out in lines (the text's own line breaks, and word
// wrapping to the box width when there is a box), aligned in the box, and drawn in white; the
// outline (TTF_SetFontOutline) is a second picture of the same size drawn under it. Content size
// comes from the real metrics: the widest line (plus the outline on both sides) by the lines'
// height, or the box. A label whose surface would pass kMaxSide a side or kMaxPixels (a huge
// text, or a font with absurd glyphs) is measured with fixed metrics and not drawn, with one log
// line; it is checked on the fonts' metrics before any glyph is rendered.
class TtfFontBackend : public FontBackend {
public:
    static constexpr int kMaxSide = 4096;
    static constexpr int64_t kMaxPixels = int64_t{4} << 20;

    explicit TtfFontBackend(SdlRenderer& renderer);
    ~TtfFontBackend() override;

    Size measure(const LabelStyle& style) override;
    Texture2D* render(const LabelStyle& style) override;
    Texture2D* renderOutline(const LabelStyle& style) override;

    // The lines a style is laid out in (tests).
    std::vector<std::string> lines(const LabelStyle& style);

private:
    struct Layout {
        int width = 0, height = 0;
        std::vector<uint8_t> fill, outline;  // coverage, width × height, top row first
        bool hasOutline = false;
        bool refused = false;  // past the bound: fixed metrics, nothing drawn
        std::vector<std::string> lines;
    };
    std::shared_ptr<Layout> layout(const LabelStyle& style);
    std::shared_ptr<Layout> build(const LabelStyle& style);
    TTF_Font* font(const std::string& name, int pixelSize);
    Texture2D* textureFrom(const std::vector<uint8_t>& mask, int w, int h, const std::string& name);

    SdlRenderer& renderer_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    // Recently measured layouts, so render does not lay the text out again.
    std::list<std::pair<std::string, std::shared_ptr<Layout>>> recent_;
    FixedMetricsFontBackend fixed_;
};

}  // namespace engine
