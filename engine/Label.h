#pragma once
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Texture2D.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

struct LabelStyle {
    std::string text;
    std::string font;  // a font file or a family name
    float size = 12;
    Size box;          // zero: as wide as the text
    TextAlignment alignment = TextAlignment::Center;
    bool outline = false;
    Color3B outlineColor;
    float outlineWidth = 0;
    bool operator==(const LabelStyle& o) const;
};

// Measures and renders text. Headless runs use fixed metrics; the SDL backend uses real fonts.
class FontBackend {
public:
    virtual ~FontBackend() = default;
    virtual Size measure(const LabelStyle& style) = 0;
    // A new texture of the text in white (one reference, owned by the caller), or null. It covers
    // the measured size exactly, so the label draws it over its content rectangle.
    virtual Texture2D* render(const LabelStyle& style) { (void)style; return nullptr; }
    // With an outline: the outline's shape in white, the same size as render's texture and lined
    // up with it; the label draws it under the text in the outline colour. Null when there is none.
    virtual Texture2D* renderOutline(const LabelStyle& style) { (void)style; return nullptr; }
};

class FixedMetricsFontBackend : public FontBackend {
public:
    Size measure(const LabelStyle& style) override;
};

// A line (or box) of text; content size is the rendered text's.
class Label : public Node {
public:
    static Label* create(const std::string& text, const std::string& font, float size);
    static Label* create(const std::string& text, const std::string& font, float size, const Size& box,
                         TextAlignment alignment);
    Label();
    ~Label() override;

    static void setBackend(std::unique_ptr<FontBackend> backend);
    static FontBackend& backend();

    void setString(const std::string& text);
    const std::string& getString() const { return style_.text; }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return style_.font; }
    void setFontSize(float size);
    float getFontSize() const { return style_.size; }
    void setDimensions(const Size& box);
    void setHorizontalAlignment(TextAlignment a);
    void enableStroke(const Color3B& color, float width);
    void disableStroke();
    bool hasStroke() const { return style_.outline; }
    const LabelStyle& style() const { return style_; }
    // How many times the text was laid out; tests use it to see that repeats cost nothing.
    unsigned layoutCount() const { return layouts_; }

    void draw(Renderer& r, const AffineTransform& toWorld, float opacity) override;

private:
    void restyle(const LabelStyle& next);
    LabelStyle style_;
    RefPtr<Texture2D> texture_;
    RefPtr<Texture2D> outlineTexture_;
    bool textureStale_ = true;
    unsigned layouts_ = 0;
};

}  // namespace engine
