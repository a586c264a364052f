/*
 * Fades a node in a straight line from the opacity it has at start to m_end.
 */
#include "engine/core/actions/FadeActions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace qv {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new FadeTo(duration, opacity);
    a->autorelease();
    return a;
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!m_target) return;
    float v = m_start + (static_cast<float>(m_end) - m_start) * t;
    // Going from 255 to 0, t = 0.25 gives 191.25, stored as 191. The clamp keeps an overshooting t
    // inside a byte.
    m_target->setOpacity(static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)));
}

}  // namespace qv
