#pragma once
// Shared drawing step: one rectangle in node space, mapped to the screen.

#include "engine/core/AffineTransform.h"
#include "engine/core/Renderer.h"

namespace qv {

// Draws `local` (node space) showing `texRect` of the texture (null: solid).
inline void drawRect(Renderer& r, const AffineTransform& world, const Texture* tex, const Rect& texRect,
                     const Rect& local, const Color4B& color) {
    if (color.a == 0) return;
    Quad q;
    q.corners[0] = world.apply({local.minX(), local.minY()});
    q.corners[1] = world.apply({local.maxX(), local.minY()});
    q.corners[2] = world.apply({local.maxX(), local.maxY()});
    q.corners[3] = world.apply({local.minX(), local.maxY()});
    q.texRect = texRect;
    q.color = color;
    r.drawQuad(tex, q);
}

}  // namespace qv
