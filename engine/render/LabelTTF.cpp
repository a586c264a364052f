/*
 * Renders text into two textures, glyphs and outline, and draws them as tinted quads. Setters
 * store a changed value and call refresh(), which asks the installed rasterizer for both images,
 * puts them into the textures and updates the content size. draw() only reads that result, so
 * colours can change without rendering again.
 */
#include "engine/render/LabelTTF.h"

#include "engine/render/DrawUtil.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace qv {

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontFile, float fontSize,
                           const Size& dimensions, TextHAlign h, TextVAlign v) {
    auto* l = new LabelTTF;
    l->m_text = text;
    l->m_style.fontFile = fontFile;
    l->m_style.fontSize = fontSize;
    l->m_style.dimensions = dimensions;
    l->m_style.hAlign = h;
    l->m_style.vAlign = v;
    // Runs once all style fields are set, so creation renders a single time.
    l->refresh();
    l->autorelease();
    return l;
}

LabelTTF::LabelTTF() { setAnchorPoint({0.5f, 0.5f}); }

LabelTTF::~LabelTTF() {
    if (m_fill) m_fill->release();
    if (m_outline) m_outline->release();
}

void LabelTTF::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    refresh();
}

void LabelTTF::setFontName(const std::string& file) {
    if (m_style.fontFile == file) return;
    m_style.fontFile = file;
    refresh();
}

void LabelTTF::setFontSize(float size) {
    if (m_style.fontSize == size) return;
    m_style.fontSize = size;
    refresh();
}

void LabelTTF::setDimensions(const Size& d) {
    if (m_style.dimensions == d) return;
    m_style.dimensions = d;
    refresh();
}

void LabelTTF::setHorizontalAlignment(TextHAlign a) {
    if (m_style.hAlign == a) return;
    m_style.hAlign = a;
    refresh();
}

void LabelTTF::setVerticalAlignment(TextVAlign a) {
    if (m_style.vAlign == a) return;
    m_style.vAlign = a;
    refresh();
}

void LabelTTF::enableOutline(const Color4B& color, int width) {
    // Stored before the width check: a change of colour alone skips refresh() and shows at the
    // next draw.
    m_outlineColor = color;
    // A negative width counts as 0, which means no outline.
    if (width < 0) width = 0;
    if (width == m_style.outline) return;
    m_style.outline = width;
    refresh();
}

void LabelTTF::refresh() {
    Image* fill = Image::create();
    Image* outline = Image::create();
    // displayText() is virtual, which lets a subclass render something other than m_text. Without
    // a rasterizer both images stay empty and the content size below becomes 0 × 0.
    if (FontRasterizer* fr = FontRasterizer::installed()) fr->render(displayText(), m_style, *fill, *outline);
    // Each texture is created and retained once; later refreshes only replace its image, so the
    // pointer from fillTexture() stays the same for the label's life.
    if (!m_fill) m_fill = Texture::createWithImage(nullptr), m_fill->retain();
    if (!m_outline) m_outline = Texture::createWithImage(nullptr), m_outline->retain();
    m_fill->replaceImage(fill);
    m_outline->replaceImage(outline);
    setContentSize(Size(static_cast<float>(fill->width()), static_cast<float>(fill->height())));
}

void LabelTTF::draw(Renderer& r, const AffineTransform& world) {
    // refresh() creates both textures together, so m_outline needs no null check of its own below.
    if (!m_fill || m_fill->isEmpty()) return;
    Rect local(0, 0, static_cast<float>(m_fill->width()), static_cast<float>(m_fill->height()));
    Rect whole = local;
    uint8_t op = getDisplayedOpacity();
    // The outline goes first so that the glyphs cover its inner part. Its own alpha is multiplied
    // by the displayed opacity, so it fades along with the text.
    if (m_style.outline > 0 && !m_outline->isEmpty())
        drawRect(r, world, m_outline, whole, local, Color4B(m_outlineColor.rgb(), mulByte(m_outlineColor.a, op)));
    drawRect(r, world, m_fill, whole, local, Color4B(glyphColor(), op));
}

}  // namespace qv
