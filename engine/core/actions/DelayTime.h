#pragma once
// Waits; as a step of a sequence it delays what follows.

#include "engine/core/actions/Action.h"

namespace qv {

class DelayTime : public IntervalAction {
public:
    static DelayTime* create(float duration);
    void update(float) override {}

protected:
    explicit DelayTime(float duration) : IntervalAction(duration) {}
};

}  // namespace qv
