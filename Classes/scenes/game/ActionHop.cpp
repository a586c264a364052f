/*
 * Moves a node from where it stands at the start to a fixed end point, easing the straight path
 * and adding a parabolic lift.
 */
#include "scenes/game/ActionHop.h"

#include <cmath>
#include <new>

#include "engine/core/Node.h"

ActionHop* ActionHop::create(float duration, const qv::Vec2& end, float height) {
    auto* a = new (std::nothrow) ActionHop(duration, end, height);
    if (a) a->autorelease();
    return a;
}

void ActionHop::startWithTarget(qv::Node* target) {
    qv::IntervalAction::startWithTarget(target);
    if (target) m_start = target->getPosition();
}

void ActionHop::update(float t) {
    qv::Node* node = getTarget();
    if (!node) return;
    if (t >= 1.0f) {
        node->setPosition(m_end);
        return;
    }
    // At t = 0.25 the piece is sqrt(0.25) = half way along and lifted 4 * 0.25 * 0.75 = 0.75 of
    // the height.
    const float e = std::sqrt(t > 0 ? t : 0.0f);
    const float lift = m_height * 4.0f * t * (1.0f - t);
    node->setPosition(m_start.x + (m_end.x - m_start.x) * e, m_start.y + (m_end.y - m_start.y) * e + lift);
}
