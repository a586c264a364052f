#pragma once
// Rotation over time, degrees clockwise. RotateTo turns straight from the
// current angle to the given one (no wrapping to the shorter way).

#include "engine/core/actions/Action.h"

namespace qv {

class RotateTo : public IntervalAction {
public:
    static RotateTo* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    RotateTo(float duration, float angle) : IntervalAction(duration), m_end(angle) {}
    float m_end, m_start = 0;
};

class RotateBy : public RotateTo {
public:
    static RotateBy* create(float duration, float delta);
    void startWithTarget(Node* target) override;

protected:
    RotateBy(float duration, float delta) : RotateTo(duration, 0), m_delta(delta) {}
    float m_delta;
};

}  // namespace qv
