#pragma once
// Timing curves around an inner timed action. Rates and periods as given
// by layouts: EaseIn t^rate, EaseOut t^(1/rate), EaseInOut the two halves
// mirrored, EaseElasticIn a swing that grows into the end with the given
// period (a period of 0 or less uses 0.3). Every curve maps 0 to 0 and 1 to 1.

#include "engine/core/actions/Action.h"

namespace qv {

class EaseAction : public IntervalAction {
public:
    EaseAction(IntervalAction* inner, float param);  // inner must not be null
    ~EaseAction() override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    // The curve.
    virtual float ease(float t) const = 0;

protected:
    IntervalAction* m_inner;
    float m_param;
};

class EaseIn : public EaseAction {
public:
    static EaseIn* create(IntervalAction* inner, float rate);  // null when inner is null
    float ease(float t) const override;
    using EaseAction::EaseAction;
};

class EaseOut : public EaseAction {
public:
    static EaseOut* create(IntervalAction* inner, float rate);
    float ease(float t) const override;
    using EaseAction::EaseAction;
};

class EaseInOut : public EaseAction {
public:
    static EaseInOut* create(IntervalAction* inner, float rate);
    float ease(float t) const override;
    using EaseAction::EaseAction;
};

class EaseElasticIn : public EaseAction {
public:
    static EaseElasticIn* create(IntervalAction* inner, float period);
    float ease(float t) const override;
    using EaseAction::EaseAction;
};

}  // namespace qv
