/*
 * Feeds each member its own fraction of the shared time and stops it once it is complete.
 * m_finished marks those members, so later updates and stop() pass over them; each start clears
 * the marks.
 */
#include "engine/core/actions/Spawn.h"

#include <algorithm>

namespace qv {

namespace {
float maxDuration(const std::vector<IntervalAction*>& v) {
    float d = 0;
    for (auto* a : v)
        if (a) d = std::max(d, a->getDuration());
    return d;
}
}  // namespace

Spawn* Spawn::create(const std::vector<IntervalAction*>& actions) {
    auto* a = new Spawn(actions);
    a->autorelease();
    return a;
}

Spawn::Spawn(const std::vector<IntervalAction*>& actions) : IntervalAction(maxDuration(actions)) {
    for (auto* a : actions)
        if (a) a->retain(), m_actions.push_back(a);
    m_finished.assign(m_actions.size(), 0);
}

Spawn::~Spawn() {
    for (auto* a : m_actions) a->release();
}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_finished.assign(m_actions.size(), 0);
    for (auto* a : m_actions) {
        // A member that has just started may have stopped the whole group, so the rest are left
        // alone.
        if (!m_target) return;
        a->startWithTarget(target);
    }
}

void Spawn::update(float t) {
    double now = static_cast<double>(t) * m_duration;
    for (size_t i = 0; i < m_actions.size() && m_target; ++i) {
        if (m_finished[i]) continue;
        IntervalAction* a = m_actions[i];
        float d = a->getDuration();
        // In a group lasting 2, t = 0.25 is time 0.5: a member of 1 gets 0.5, one of 0.5 gets 1.
        // Zero durations never reach the division.
        float local = (t >= 1 || d <= 0 || now + kTimeEpsilon >= d) ? 1.0f : static_cast<float>(now / d);
        a->update(local);
        if (!m_target) return;
        if (local >= 1) {
            a->stop();
            m_finished[i] = 1;
        }
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (!m_finished[i]) m_actions[i]->stop(), m_finished[i] = 1;
    IntervalAction::stop();
}

}  // namespace qv
