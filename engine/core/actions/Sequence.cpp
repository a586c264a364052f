/*
 * Maps its own progress to a time in the list and hands the current step its share. Steps are
 * retained at construction, with their start times stored beside them. update walks forward from
 * m_current, starting and stopping steps as it passes, so one long frame can complete several.
 */
#include "engine/core/actions/Sequence.h"

#include <algorithm>

namespace qv {

namespace {
float sumDurations(const std::vector<IntervalAction*>& v) {
    double d = 0;
    for (auto* a : v)
        if (a) d += a->getDuration();
    return static_cast<float>(d);
}
}  // namespace

Sequence* Sequence::create(const std::vector<IntervalAction*>& actions) {
    auto* a = new Sequence(actions);
    a->autorelease();
    return a;
}

Sequence::Sequence(const std::vector<IntervalAction*>& actions) : IntervalAction(sumDurations(actions)) {
    // Start times are running sums: durations 1, 0 and 2 give 0, 1 and 1.
    double start = 0;
    for (auto* a : actions) {
        if (!a) continue;
        a->retain();
        m_actions.push_back(a);
        m_starts.push_back(start);
        start += a->getDuration();
    }
}

Sequence::~Sequence() {
    for (auto* a : m_actions) a->release();
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::update(float t) {
    double now = static_cast<double>(t) * m_duration;
    while (m_current < m_actions.size() && m_target) {
        IntervalAction* a = m_actions[m_current];
        double start = m_starts[m_current], end = start + a->getDuration();
        if (!m_currentStarted) {
            // At t = 1 the remaining steps run regardless of rounding in the sums.
            if (t < 1 && now + kTimeEpsilon < start) break;
            a->startWithTarget(m_target);
            m_currentStarted = true;
        }
        if (t >= 1 || now + kTimeEpsilon >= end) {
            a->update(1);
            if (!m_target) return;  // the step stopped this sequence
            a->stop();
            ++m_current;
            m_currentStarted = false;
            continue;
        }
        float local = a->getDuration() > 0 ? static_cast<float>((now - start) / a->getDuration()) : 1.0f;
        a->update(std::clamp(local, 0.0f, 1.0f));
        break;
    }
}

void Sequence::stop() {
    // Only a step that was started and has not finished needs stopping.
    if (m_currentStarted && m_current < m_actions.size()) m_actions[m_current]->stop();
    m_currentStarted = false;
    IntervalAction::stop();
}

}  // namespace qv
