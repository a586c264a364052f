#pragma once
// Fits the fixed design area (640 × 960 points) into a window of any size
// at the largest uniform scale, centred, with bars on the two spare sides;
// and maps window pixels back to design points. Window pixels have their
// origin top-left with y down; design points bottom-left with y up.

#include "engine/core/Geometry.h"

namespace qv {

class Letterbox {
public:
    Letterbox(Size design, Size window) { update(design, window); }
    void update(Size design, Size window);

    float scale() const { return m_scale; }
    // The design area inside the window, in window pixels (origin top-left).
    const Rect& viewport() const { return m_viewport; }
    // A window pixel as a design point; points on the bars fall outside
    // (0, 0, design) and are passed on as they are, so a drag that leaves
    // the picture keeps moving.
    Vec2 toDesign(Vec2 windowPixel) const;
    // True when the design point lies inside the design area.
    bool inside(Vec2 design) const;

private:
    Size m_design;
    float m_scale = 1;
    Rect m_viewport;
};

}  // namespace qv
