/*
 * Lays out and draws text through one font backend shared by the whole process. Each setter copies
 * the current style, edits the copy and hands it to restyle, which ignores an unchanged style and
 * otherwise measures the new one at once and marks the textures stale. The textures are made
 * later, by the first draw that has text and a positive opacity, so several changes between two
 * frames are measured separately but rendered together.
 */
#include "engine/Label.h"

#include "engine/Renderer.h"

namespace engine {

namespace {
std::unique_ptr<FontBackend>& backendSlot() {
    static std::unique_ptr<FontBackend> b = std::make_unique<FixedMetricsFontBackend>();
    return b;
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. The two
// bytes C3 A9 thus count as one.
size_t codepoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

bool LabelStyle::operator==(const LabelStyle& o) const {
    return text == o.text && font == o.font && size == o.size && box == o.box && alignment == o.alignment &&
           outline == o.outline && outlineColor == o.outlineColor && outlineWidth == o.outlineWidth;
}

Size FixedMetricsFontBackend::measure(const LabelStyle& s) {
    // Roughly a sans-serif's proportions, so layout code sees plausible sizes.
    float pad = s.outline ? 2 * s.outlineWidth : 0;
    // For example, four characters at size 20 measure 0.55 * 20 * 4 = 44 by 24; an outline of
    // width 2 adds 4 to both, giving 48 by 28.
    float w = s.text.empty() ? 0 : 0.55f * s.size * static_cast<float>(codepoints(s.text)) + pad;
    float h = s.text.empty() ? 0 : 1.2f * s.size + pad;
    // A positive box side replaces the measured one, even for empty text; each axis is decided on
    // its own.
    if (s.box.width > 0) w = s.box.width;
    if (s.box.height > 0) h = s.box.height;
    return Size(w, h);
}

// Null brings back the fixed metrics. Labels already laid out keep their size until their style
// next changes.
void Label::setBackend(std::unique_ptr<FontBackend> b) {
    backendSlot() = b ? std::move(b) : std::make_unique<FixedMetricsFontBackend>();
}

FontBackend& Label::backend() { return *backendSlot(); }

Label::Label() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Label::~Label() = default;

Label* Label::create(const std::string& text, const std::string& font, float size) {
    return create(text, font, size, Size(), TextAlignment::Center);
}

Label* Label::create(const std::string& text, const std::string& font, float size, const Size& box,
                     TextAlignment alignment) {
    Label* l = makeAutoreleased<Label>();
    LabelStyle s;
    s.text = text;
    s.font = font;
    s.size = size;
    s.box = box;
    s.alignment = alignment;
    l->restyle(s);
    return l;
}

void Label::restyle(const LabelStyle& next) {
    // The count lets the first call through even if the style equals the defaults, so a new label
    // gets measured once.
    if (layouts_ > 0 && next == style_) return;
    style_ = next;
    ++layouts_;
    setContentSize(backend().measure(style_));
    textureStale_ = true;
}

void Label::setString(const std::string& text) {
    LabelStyle s = style_;
    s.text = text;
    restyle(s);
}

void Label::setFontName(const std::string& font) {
    LabelStyle s = style_;
    s.font = font;
    restyle(s);
}

void Label::setFontSize(float size) {
    LabelStyle s = style_;
    s.size = size;
    restyle(s);
}

void Label::setDimensions(const Size& box) {
    LabelStyle s = style_;
    s.box = box;
    restyle(s);
}

void Label::setHorizontalAlignment(TextAlignment a) {
    LabelStyle s = style_;
    s.alignment = a;
    restyle(s);
}

void Label::enableStroke(const Color3B& color, float width) {
    LabelStyle s = style_;
    s.outline = true;
    s.outlineColor = color;
    s.outlineWidth = width;
    restyle(s);
}

void Label::disableStroke() {
    LabelStyle s = style_;
    s.outline = false;
    restyle(s);
}

void Label::draw(Renderer& r, const AffineTransform& toWorld, float opacity) {
    // Leaving before the stale check means a label that shows nothing costs no rendering; its
    // textures stay stale until it does.
    if (style_.text.empty() || opacity <= 0) return;
    if (textureStale_) {
        Texture2D* t = backend().render(style_);
        texture_ = t;
        // The backend's reference belongs to the caller, so it is given up once texture_ holds the
        // texture.
        if (t) t->release();
        Texture2D* o = style_.outline ? backend().renderOutline(style_) : nullptr;
        outlineTexture_ = o;
        if (o) o->release();
        // Cleared even when render returned null, so a backend that draws nothing is asked once
        // per style and not on every frame.
        textureStale_ = false;
    }
    if (!texture_) return;
    const float w = getContentSize().width, h = getContentSize().height;
    // A tint component of 200 at opacity 0.5 becomes 100, with alpha 127.
    auto quad = [&](Texture2D* tex, const Color3B& tint) {
        // The textures are white with premultiplied alpha: the tint times the opacity colours them.
        Color4B c(static_cast<uint8_t>(tint.r * opacity), static_cast<uint8_t>(tint.g * opacity),
                  static_cast<uint8_t>(tint.b * opacity), static_cast<uint8_t>(255 * opacity));
        // Corners at y = 0 take v = 1 and those at y = h take v = 0, because node space runs
        // upwards while the texture's rows run downwards.
        Vertex v[4] = {{toWorld.apply(Vec2(0, 0)), c, {0, 1}},
                       {toWorld.apply(Vec2(w, 0)), c, {1, 1}},
                       {toWorld.apply(Vec2(0, h)), c, {0, 0}},
                       {toWorld.apply(Vec2(w, h)), c, {1, 0}}};
        r.drawQuad(tex, v, BlendFunc::normal());
    };
    if (outlineTexture_) quad(outlineTexture_.get(), style_.outlineColor);
    quad(texture_.get(), color_);
}

}  // namespace engine
