/*
 * Draws text by turning each byte into a cell number of a grid texture and emitting one quad for
 * it. The content size follows from the byte count and cell size alone, so it is right even
 * without a texture.
 */
#include "engine/render/CharMapLabel.h"

#include "engine/render/DrawUtil.h"
#include "engine/render/Texture.h"

namespace qv {

CharMapLabel* CharMapLabel::create(const std::string& text, Texture* charMap, int cellWidth, int cellHeight,
                                   int startChar) {
    auto* l = new CharMapLabel;
    l->m_texture = charMap;
    if (charMap) charMap->retain();
    // At least 1, because draw() divides by the cell size.
    l->m_cellW = cellWidth > 0 ? cellWidth : 1;
    l->m_cellH = cellHeight > 0 ? cellHeight : 1;
    l->m_start = startChar;
    l->setString(text);
    l->autorelease();
    return l;
}

CharMapLabel::~CharMapLabel() {
    if (m_texture) m_texture->release();
}

void CharMapLabel::setString(const std::string& text) {
    m_text = text;
    setContentSize(Size(static_cast<float>(text.size() * m_cellW), static_cast<float>(m_cellH)));
}

void CharMapLabel::draw(Renderer& r, const AffineTransform& world) {
    if (!m_texture || m_texture->isEmpty()) return;
    // Cells are in points, like the texture's size.
    const Size ts = m_texture->size();
    // Rounds the texture size to whole points; a partial column or row at the edge is not counted.
    int cols = static_cast<int>(ts.width + 0.5f) / m_cellW, rows = static_cast<int>(ts.height + 0.5f) / m_cellH;
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    for (size_t i = 0; i < m_text.size(); ++i) {
        // The unsigned cast keeps bytes from 128 up from turning negative.
        int cell = static_cast<unsigned char>(m_text[i]) - m_start;
        // Skipping a byte still advances i, so its place in the line stays blank.
        if (cell < 0 || cols <= 0 || cell >= cols * rows) continue;
        // With 16 columns, cell 18 is column 2 of row 1.
        Rect tex(static_cast<float>((cell % cols) * m_cellW), static_cast<float>((cell / cols) * m_cellH),
                 static_cast<float>(m_cellW), static_cast<float>(m_cellH));
        Rect local(static_cast<float>(i * m_cellW), 0, static_cast<float>(m_cellW), static_cast<float>(m_cellH));
        drawRect(r, world, m_texture, tex, local, color);
    }
}

}  // namespace qv
