#pragma once
// What the scene graph draws through. Backends implement it: the window
// (SDL accelerated renderer), the offscreen one (SDL software renderer on a
// surface) and the null one for tests. Coordinates passed in are world
// points, y up, origin bottom-left; the backend flips them to its pixels.

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace qv {

class Texture;
class Image;

// One quad: corners in world space, counter-clockwise from bottom-left
// (bl, br, tr, tl), with the texture rectangle in texture pixels (origin
// top-left) that maps onto them.
struct Quad {
    Vec2 corners[4];
    Rect texRect;
    Color4B color;  // tint and opacity (straight alpha)
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(const Color4B& clear) = 0;
    virtual void endFrame() = 0;
    // texture null: a solid quad in `color`.
    virtual void drawQuad(const Texture* texture, const Quad& q) = 0;
    // Clipping to world-space rectangles; nested clips intersect.
    virtual void pushClip(const Rect& world) = 0;
    virtual void popClip() = 0;
    // The drawable size in pixels.
    virtual Size viewSize() const = 0;
    // Copies the last finished frame as RGBA; false when the backend keeps
    // no pixels.
    virtual bool readPixels(Image& out) { return false; }
    // Called when a texture is destroyed, so the backend can free what it
    // made for it.
    virtual void forgetTexture(const Texture* texture) {}
};

}  // namespace qv
