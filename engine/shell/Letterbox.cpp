/*
 * Computes one scale and one centred pixel rectangle in update(), which toDesign() then inverts,
 * flipping y.
 */
#include "engine/shell/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace qv {

void Letterbox::update(Size design, Size window) {
    m_design = design;
    if (design.width <= 0 || design.height <= 0 || window.width <= 0 || window.height <= 0) {
        // A minimised window reports 0 × 0: keep mapping as if unscaled.
        m_scale = 1;
        m_viewport = Rect(0, 0, design.width, design.height);
        return;
    }
    // The smaller ratio keeps both sides inside: 640 × 960 in a 1280 × 960 window gives min(2, 1)
    // = 1 and a viewport at x = 320.
    m_scale = std::min(window.width / design.width, window.height / design.height);
    float w = std::round(design.width * m_scale), h = std::round(design.height * m_scale);
    m_viewport = Rect(std::floor((window.width - w) / 2), std::floor((window.height - h) / 2), w, h);
}

Vec2 Letterbox::toDesign(Vec2 p) const {
    float x = (p.x - m_viewport.origin.x) / m_scale;
    float yDown = (p.y - m_viewport.origin.y) / m_scale;
    // With that viewport, pixel (320, 0) becomes (0, 960), the top-left corner of the design area.
    return {x, m_design.height - yDown};
}

bool Letterbox::inside(Vec2 d) const { return Rect(0, 0, m_design.width, m_design.height).containsPoint(d); }

}  // namespace qv
