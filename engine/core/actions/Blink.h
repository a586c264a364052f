#pragma once
// Blinks the node `times` times within the duration: each blink is a hidden
// half followed by a shown half. Stopping restores the visibility the node
// had when the action started.

#include "engine/core/actions/Action.h"

namespace qv {

class Blink : public IntervalAction {
public:
    static Blink* create(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    Blink(float duration, int times) : IntervalAction(duration), m_times(times) {}
    int m_times;
    bool m_originalVisible = true;
};

}  // namespace qv
