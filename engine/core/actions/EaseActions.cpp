/*
 * Wraps a timed action and drives it by progress: the wrapper copies the inner duration, keeps the
 * clock itself, and passes the bent t straight to the inner update(). The inner step() is not
 * called from here, so the inner elapsed time does not advance with the wrapper.
 */
#include "engine/core/actions/EaseActions.h"

#include <cmath>
#include <numbers>

namespace qv {

EaseAction::EaseAction(IntervalAction* inner, float param)
    : IntervalAction(inner->getDuration()), m_inner(inner), m_param(param) {
    m_inner->retain();
}

EaseAction::~EaseAction() { m_inner->release(); }

void EaseAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    m_inner->startWithTarget(target);
}

// The end bypasses the curve, so the inner action gets exactly 1 whatever rounding or parameter
// the curve has.
void EaseAction::update(float t) { m_inner->update(t >= 1 ? 1.0f : ease(t)); }

void EaseAction::stop() {
    m_inner->stop();
    IntervalAction::stop();
}

template <class T>
static T* makeEase(IntervalAction* inner, float p) {
    // Must come before the constructor, which reads the inner duration.
    if (!inner) return nullptr;
    T* a = new T(inner, p);
    a->autorelease();
    return a;
}

EaseIn* EaseIn::create(IntervalAction* inner, float rate) { return makeEase<EaseIn>(inner, rate); }
EaseOut* EaseOut::create(IntervalAction* inner, float rate) { return makeEase<EaseOut>(inner, rate); }
EaseInOut* EaseInOut::create(IntervalAction* inner, float rate) { return makeEase<EaseInOut>(inner, rate); }
EaseElasticIn* EaseElasticIn::create(IntervalAction* inner, float period) {
    return makeEase<EaseElasticIn>(inner, period);
}

float EaseIn::ease(float t) const { return std::pow(t, m_param); }

float EaseOut::ease(float t) const { return m_param == 0 ? 1.0f : std::pow(t, 1.0f / m_param); }

float EaseInOut::ease(float t) const {
    // With rate 2, t = 0.25 gives 0.5 * 0.5^2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, m_param);
    return 1.0f - 0.5f * std::pow(2.0f - t, m_param);
}

float EaseElasticIn::ease(float t) const {
    if (t <= 0 || t >= 1) return t;
    float period = m_param > 0 ? m_param : 0.3f;
    // The quarter-period shift puts the sine at -1 when u = 0, so the negated product approaches 1
    // at the end.
    float s = period / 4;
    float u = t - 1;
    return -std::pow(2.0f, 10 * u) * std::sin((u - s) * 2 * std::numbers::pi_v<float> / period);
}

}  // namespace qv
