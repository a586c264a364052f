#pragma once
// 2-D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.

#include "engine/core/Geometry.h"

namespace qv {

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this ∘ o: apply o first, then this.
    AffineTransform operator*(const AffineTransform& o) const;
    // The inverse; a singular transform (a zero scale) inverts to identity.
    AffineTransform inverted() const;
    // False for a singular transform (a zero scale): nothing maps back through it.
    bool isInvertible() const { return a * d - b * c != 0; }
    // Bounding box of a rectangle after the transform.
    Rect applyToRect(const Rect& r) const;
};

}  // namespace qv
