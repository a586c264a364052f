#pragma once
// Repeat runs its inner action `times` times (lasting times × its
// duration); RepeatForever until it is stopped. Each round restarts the
// inner action on the same node. Both hold a reference to the inner action.

#include "engine/core/actions/Action.h"

namespace qv {

class Repeat : public IntervalAction {
public:
    // Null when inner is null.
    static Repeat* create(IntervalAction* inner, int times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    Repeat(IntervalAction* inner, int times);

    IntervalAction* m_inner;
    int m_times;
    int m_completed = 0;
    bool m_innerRunning = false;
};

class RepeatForever : public Action {
public:
    // Null when inner is null.
    static RepeatForever* create(IntervalAction* inner);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

protected:
    explicit RepeatForever(IntervalAction* inner);
    IntervalAction* m_inner;
};

}  // namespace qv
