/*
 * Scales both axes linearly from the node's scale at start to an end pair; the multiplying variant
 * works out that pair at start and shares update.
 */
#include "engine/core/actions/ScaleActions.h"

#include "engine/core/Node.h"

namespace qv {

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    auto* a = new ScaleTo(duration, sx, sy);
    a->autorelease();
    return a;
}

void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    if (t >= 1) {
        // The end values are set directly, free of rounding from the interpolation.
        m_target->setScale(m_endX, m_endY);
        return;
    }
    m_target->setScale(m_startX + (m_endX - m_startX) * t, m_startY + (m_endY - m_startY) * t);
}

ScaleBy* ScaleBy::create(float duration, float fx, float fy) {
    auto* a = new ScaleBy(duration, fx, fy);
    a->autorelease();
    return a;
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // A start scale of 2 with factor 1.5 ends at 3; a start of 0 stays 0.
    m_endX = m_startX * m_fx;
    m_endY = m_startY * m_fy;
}

}  // namespace qv
