/*
 * Turns elapsed seconds into progress: step() accumulates time and calls update(), which an
 * instant action answers by executing once per start.
 */
#include "engine/core/actions/Action.h"

#include <algorithm>

namespace qv {

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_elapsed = 0;
}

void IntervalAction::step(float dt) {
    m_elapsed += dt;
    float t = 1;
    // A zero duration skips the division and goes straight to t = 1, which is why an instant
    // action fires on its first step.
    if (m_duration > 0 && m_elapsed + kTimeEpsilon < m_duration)
        t = std::clamp(static_cast<float>(m_elapsed / m_duration), 0.0f, 1.0f);
    update(t);
}

bool IntervalAction::isDone() const { return m_elapsed + kTimeEpsilon >= m_duration; }

void InstantAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_done = false;
}

void InstantAction::update(float t) {
    if (m_done || t < 1 || !m_target) return;
    m_done = true;
    execute();
}

}  // namespace qv
