/*
 * Moves a node by an offset or to a point, both working from the position read in startWithTarget.
 */
#include "engine/core/actions/MoveActions.h"

#include "engine/core/Node.h"

namespace qv {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new MoveBy(duration, delta);
    a->autorelease();
    return a;
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = m_previous = target->getPosition();
}

void MoveBy::update(float t) {
    if (!m_target) return;
    // A node at 0 with delta 10, pushed 3 by something else, gets m_start 3 and at t = 0.5 lands
    // on 8.
    m_start += m_target->getPosition() - m_previous;  // movement made by others meanwhile
    Vec2 p = m_start + m_delta * t;
    m_target->setPosition(p);
    m_previous = p;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new MoveTo(duration, position);
    a->autorelease();
    return a;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The offset depends on where the node stands, so it is set at each start.
    m_delta = m_end - target->getPosition();
}

void MoveTo::update(float t) {
    if (!m_target) return;
    m_target->setPosition(t >= 1 ? m_end : m_start + m_delta * t);
}

}  // namespace qv
