#pragma once
// Clips the drawing of its subtree to a rectangle in its own coordinates
// (axis-aligned on screen: under rotation the clip is the rectangle's
// bounding box). The zero rectangle clips everything away.

#include "engine/core/Node.h"

namespace qv {

class ClippingNode : public Node {
public:
    static ClippingNode* create(const Rect& clipRect = Rect());
    const Rect& getClippingRegion() const { return m_clip; }
    void setClippingRegion(const Rect& r) { m_clip = r; }
    void setClippingEnabled(bool on) { m_enabled = on; }
    bool isClippingEnabled() const { return m_enabled; }

    bool clipsTouchAt(const Vec2& world) const override;

    void visit(Renderer& r, const AffineTransform& parentWorld, uint8_t parentOpacity,
               const Color3B& parentColor) override;

private:
    Rect m_clip;
    bool m_enabled = true;
};

}  // namespace qv
