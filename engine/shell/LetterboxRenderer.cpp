/*
 * Scales and shifts quads and clip rectangles on their way to the inner renderer, with a scale and
 * offset that refresh() derives from its current view size.
 */
#include "engine/shell/LetterboxRenderer.h"

namespace qv {

LetterboxRenderer::LetterboxRenderer(Renderer& inner, Size design)
    : m_inner(&inner), m_design(design), m_box(design, inner.viewSize()) {
    refresh();
}

void LetterboxRenderer::setInner(Renderer& inner) {
    m_inner = &inner;
    refresh();
}

void LetterboxRenderer::refresh() {
    Size view = m_inner->viewSize();
    m_box.update(m_design, view);
    m_scale = m_box.scale();
    const Rect& vp = m_box.viewport();  // top-left origin
    // The viewport counts y from the top, the offset from the bottom: for a 640 × 960 design, a
    // 640 × 961 view leaves viewport y at 0 and the offset at 1.
    m_offset = Vec2(vp.origin.x, view.height - vp.origin.y - vp.size.height);
}

void LetterboxRenderer::beginFrame(const Color4B& clear) {
    // Refitted before each frame, so a changed drawable size counts from the first quad on.
    refresh();
    m_inner->beginFrame(clear);
}

void LetterboxRenderer::drawQuad(const Texture* texture, const Quad& q) {
    if (m_scale == 1 && m_offset == Vec2()) {
        m_inner->drawQuad(texture, q);
        return;
    }
    Quad m = q;
    for (Vec2& c : m.corners) c = map(c);
    m_inner->drawQuad(texture, m);
}

Rect LetterboxRenderer::map(const Rect& r) const {
    Vec2 o = map(r.origin);
    return Rect(o.x, o.y, r.size.width * m_scale, r.size.height * m_scale);
}

}  // namespace qv
