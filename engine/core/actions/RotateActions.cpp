/*
 * Turns a node linearly between two angles; the relative variant shares update and only computes
 * its end angle at start.
 */
#include "engine/core/actions/RotateActions.h"

#include "engine/core/Node.h"

namespace qv {

RotateTo* RotateTo::create(float duration, float angle) {
    auto* a = new RotateTo(duration, angle);
    a->autorelease();
    return a;
}

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateTo::update(float t) {
    if (m_target) m_target->setRotation(t >= 1 ? m_end : m_start + (m_end - m_start) * t);
}

RotateBy* RotateBy::create(float duration, float delta) {
    auto* a = new RotateBy(duration, delta);
    a->autorelease();
    return a;
}

void RotateBy::startWithTarget(Node* target) {
    RotateTo::startWithTarget(target);
    // Needs m_start from the call above. A start of 350 and a delta of 20 give 370, which is not
    // wrapped.
    m_end = m_start + m_delta;
}

}  // namespace qv
