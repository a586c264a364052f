#include "engine/render/ClippingNode.h"

#include "engine/core/Renderer.h"

namespace qv {

ClippingNode* ClippingNode::create(const Rect& clipRect) {
    auto* c = new ClippingNode;
    c->m_clip = clipRect;
    c->autorelease();
    return c;
}

void ClippingNode::visit(Renderer& r, const AffineTransform& parentWorld, uint8_t parentOpacity,
                         const Color3B& parentColor) {
    if (!isVisible()) return;
    if (!m_enabled) {
        Node::visit(r, parentWorld, parentOpacity, parentColor);
        return;
    }
    r.pushClip((parentWorld * nodeToParentTransform()).applyToRect(m_clip));
    Node::visit(r, parentWorld, parentOpacity, parentColor);
    r.popClip();
}

bool ClippingNode::clipsTouchAt(const Vec2& world) const {
    if (!m_enabled) return false;
    // The same screen rectangle visit() clips drawing to; an empty one shows
    // nothing, so it lets no touch through (containsPoint alone would still
    // accept its corner).
    Rect shown = nodeToWorldTransform().applyToRect(m_clip);
    if (!(shown.size.width > 0 && shown.size.height > 0)) return true;
    return !shown.containsPoint(world);
}

}  // namespace qv
