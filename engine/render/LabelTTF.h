#pragma once
// A text label drawn from a TrueType font through the installed font
// rasterizer. Its colour tints the glyphs; an optional outline is drawn
// behind them in its own colour. An empty or missing font file falls back
// to the system font. The text is rendered again only when the text or
// the font settings change (colour and opacity changes are free).
// Anchor (0.5, 0.5); the content size is the rendered text's size (or the
// dimensions, when given).

#include <string>

#include "engine/core/Node.h"
#include "engine/core/TextHolder.h"
#include "engine/render/FontRasterizer.h"

namespace qv {

class Texture;

class LabelTTF : public Node, public TextHolder {
public:
    static LabelTTF* create(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions = Size(), TextHAlign h = TextHAlign::Left,
                            TextVAlign v = TextVAlign::Top);
    LabelTTF();
    ~LabelTTF() override;

    void setString(const std::string& text) override;
    std::string getString() const override { return m_text; }
    const std::string& getFontName() const { return m_style.fontFile; }
    void setFontName(const std::string& file);
    float getFontSize() const { return m_style.fontSize; }
    void setFontSize(float size);
    const Size& getDimensions() const { return m_style.dimensions; }
    void setDimensions(const Size& d);
    TextHAlign getHorizontalAlignment() const { return m_style.hAlign; }
    void setHorizontalAlignment(TextHAlign a);
    TextVAlign getVerticalAlignment() const { return m_style.vAlign; }
    void setVerticalAlignment(TextVAlign a);
    // width in whole pixels; 0 disables the outline.
    void enableOutline(const Color4B& color, int width);
    void disableOutline() { enableOutline(m_outlineColor, 0); }
    int getOutlineWidth() const { return m_style.outline; }
    const Color4B& getOutlineColor() const { return m_outlineColor; }

    void draw(Renderer& r, const AffineTransform& world) override;

protected:
    // What is rendered; a text field shows its placeholder when empty.
    virtual std::string displayText() const { return m_text; }
    // Colour of the glyphs at draw time.
    virtual Color3B glyphColor() const { return getDisplayedColor(); }
    void refresh();
    const Texture* fillTexture() const { return m_fill; }

    std::string m_text;
    TextStyle m_style;

private:
    Color4B m_outlineColor{0, 0, 0, 255};
    Texture* m_fill = nullptr;
    Texture* m_outline = nullptr;
};

}  // namespace qv
