/*
 * Derives visibility from progress alone, and puts back the value sampled at the start both on
 * completion and on stop.
 */
#include "engine/core/actions/Blink.h"

#include <cmath>

#include "engine/core/Node.h"

namespace qv {

Blink* Blink::create(float duration, int times) {
    auto* a = new Blink(duration, times);
    a->autorelease();
    return a;
}

void Blink::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::update(float t) {
    if (!m_target || m_times <= 0) return;
    if (t >= 1) {
        m_target->setVisible(m_originalVisible);
        return;
    }
    float slice = 1.0f / m_times;
    // With m_times = 2 a slice is 0.5: t = 0.1 is in the hidden half, while t = 0.3 exceeds 0.25
    // and shows the node.
    float m = std::fmod(t, slice);
    m_target->setVisible(m > slice / 2);
}

void Blink::stop() {
    if (m_target) m_target->setVisible(m_originalVisible);
    IntervalAction::stop();
}

}  // namespace qv
