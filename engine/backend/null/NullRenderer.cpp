/*
 * Counts quads and tests each one's bounding box against the innermost clip, keeping nested clips
 * on a stack.
 */
#include "engine/backend/null/NullRenderer.h"

#include <algorithm>

namespace qv {

void NullRenderer::drawQuad(const Texture*, const Quad& q) {
    ++m_quads;
    if (m_clips.empty()) return;
    float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
    for (const Vec2& c : q.corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    const Rect& clip = m_clips.back();
    // A box that merely touches the clip's edge counts as outside, and an empty clip hides
    // everything.
    if (x1 <= clip.minX() || x0 >= clip.maxX() || y1 <= clip.minY() || y0 >= clip.maxY() ||
        clip.size.width <= 0 || clip.size.height <= 0)
        ++m_clipped;
}

void NullRenderer::pushClip(const Rect& world) {
    // Stored already intersected with the outer clip, so the top entry alone decides.
    m_clips.push_back(m_clips.empty() ? world : m_clips.back().intersection(world));
}

void NullRenderer::popClip() {
    if (!m_clips.empty()) m_clips.pop_back();
}

}  // namespace qv
