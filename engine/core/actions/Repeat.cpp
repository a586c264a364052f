/*
 * Restarts one retained inner action round after round. The counted form gets a fraction of its
 * total time and works out which rounds that covers; the endless form passes on frame time and
 * restarts the inner action when it is done. An inner step may stop the outer action, so m_target
 * is tested again before going on.
 */
#include "engine/core/actions/Repeat.h"

#include <algorithm>
#include <cmath>

namespace qv {

Repeat* Repeat::create(IntervalAction* inner, int times) {
    if (!inner) return nullptr;
    auto* a = new Repeat(inner, times);
    a->autorelease();
    return a;
}

// A negative count becomes 0, which gives zero duration and no rounds. inner must not be null
// here; create checks it.
Repeat::Repeat(IntervalAction* inner, int times)
    : IntervalAction(inner->getDuration() * std::max(0, times)), m_inner(inner), m_times(std::max(0, times)) {
    m_inner->retain();
}

Repeat::~Repeat() { m_inner->release(); }

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_completed = 0;
    m_innerRunning = false;
    if (m_times > 0) {
        m_inner->startWithTarget(target);
        m_innerRunning = true;
    }
}

void Repeat::update(float t) {
    if (!m_target || m_times == 0) return;
    double rounds = t >= 1 ? m_times : static_cast<double>(t) * m_times;
    // With 4 rounds and t = 0.625, rounds is 2.5: two are finished and the third gets 0.5. The
    // epsilon closes a round that rounding left just short of whole.
    int whole = std::min(m_times, static_cast<int>(std::floor(rounds + kTimeEpsilon)));
    while (m_completed < whole) {
        m_inner->update(1);
        if (!m_target) return;
        m_inner->stop();
        m_innerRunning = false;
        if (++m_completed < m_times) {
            m_inner->startWithTarget(m_target);
            m_innerRunning = true;
        }
    }
    if (m_completed < m_times)
        m_inner->update(std::clamp(static_cast<float>(rounds - m_completed), 0.0f, 1.0f));
}

void Repeat::stop() {
    if (m_innerRunning) m_inner->stop();
    m_innerRunning = false;
    IntervalAction::stop();
}

RepeatForever* RepeatForever::create(IntervalAction* inner) {
    if (!inner) return nullptr;
    auto* a = new RepeatForever(inner);
    a->autorelease();
    return a;
}

RepeatForever::RepeatForever(IntervalAction* inner) : m_inner(inner) { m_inner->retain(); }

RepeatForever::~RepeatForever() { m_inner->release(); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!m_target) return;
    m_inner->step(dt);
    // Carry the time past the end of a round into the next; a round of zero
    // duration is run once per frame.
    for (int guard = 0; m_target && m_inner->isDone() && guard < 1000; ++guard) {
        // With a duration of 1 and 1.25 elapsed, 0.25 goes into the next round; it is read before
        // the restart.
        double over = m_inner->getElapsed() - m_inner->getDuration();
        m_inner->stop();
        if (!m_target) return;
        m_inner->startWithTarget(m_target);
        if (m_inner->getDuration() <= 0) break;
        m_inner->step(static_cast<float>(std::max(0.0, over)));
    }
}

void RepeatForever::stop() {
    m_inner->stop();
    Action::stop();
}

}  // namespace qv
