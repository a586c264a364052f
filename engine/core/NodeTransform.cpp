// Node geometry: setters and the transforms between node, parent and world.

#include <cmath>
#include <numbers>

#include "engine/core/Node.h"

namespace qv {

// The setters only mark the cached matrix stale; nodeToParentTransform() rebuilds it on the next
// read, so several changes in a row cost one rebuild.
void Node::setPosition(const Vec2& p) {
    m_position = p;
    m_transformDirty = true;
}

void Node::setAnchorPoint(const Vec2& a) {
    m_anchor = a;
    m_transformDirty = true;
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    m_ignoreAnchor = ignore;
    m_transformDirty = true;
}

void Node::setContentSize(const Size& s) {
    m_contentSize = s;
    // The anchor is a fraction of the size, so a resize shifts the pivot and the matrix with it.
    m_transformDirty = true;
}

void Node::setScale(float s) { setScale(s, s); }

void Node::setScale(float sx, float sy) {
    setScaleX(sx);
    setScaleY(sy);
}

void Node::setScaleX(float s) {
    m_scaleX = s;
    m_transformDirty = true;
}

void Node::setScaleY(float s) {
    m_scaleY = s;
    m_transformDirty = true;
}

void Node::setRotation(float deg) {
    m_rotation = deg;
    m_transformDirty = true;
}

// translate(position [+ anchor offset when ignoring the anchor]) · rotate
// (clockwise) · scale · translate(−anchor offset): scale and rotation pivot
// about the anchor point.
const AffineTransform& Node::nodeToParentTransform() const {
    if (!m_transformDirty) return m_transform;
    Vec2 ap(m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height);
    // With anchor (0.5, 0.5), size 100x50 and position (10, 20), ap is (50, 25). Ignoring the
    // anchor makes p (60, 45), so the unscaled, unrotated node has its bottom-left corner at (10,
    // 20).
    Vec2 p = m_ignoreAnchor ? m_position + ap : m_position;
    float rad = m_rotation * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    AffineTransform t;
    t.a = c * m_scaleX;
    // At 90 degrees and scale 1, a = 0 and b = -1: the node's x axis points down, which is
    // clockwise with y up.
    t.b = -s * m_scaleX;
    t.c = s * m_scaleY;
    t.d = c * m_scaleY;
    // The translation is solved so that the anchor offset ap lands exactly on p.
    t.tx = p.x - (t.a * ap.x + t.c * ap.y);
    t.ty = p.y - (t.b * ap.x + t.d * ap.y);
    m_transform = t;
    m_transformDirty = false;
    return m_transform;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // The ancestor's matrix goes on the left because it applies after the ones below it; swapping
    // the operands would break nested rotation and scale.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform() * t;
    return t;
}

bool Node::isVisibleThroughClipsAt(const Vec2& world) const {
    for (const Node* n = this; n; n = n->m_parent)
        if (n->clipsTouchAt(world)) return false;
    return true;
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

}  // namespace qv
