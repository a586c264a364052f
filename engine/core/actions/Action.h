#pragma once
// Actions: things a node does over time, driven by the frame clock.
//
// Action is the base of everything a node can run. IntervalAction has a
// duration in seconds and maps the elapsed time to a progress t in 0…1,
// handed to update(t); derive from it for a custom timed action. Easing
// wrappers may hand their inner action values of t outside 0…1.
// An action runs on one node at a time; stop() detaches it.

#include "engine/core/Ref.h"

namespace qv {

class Node;

class Action : public Ref {
public:
    // Called when the action starts on a node; restarts it from the beginning.
    virtual void startWithTarget(Node* target) { m_target = m_originalTarget = target; }
    // Detaches the action; the target is null afterwards.
    virtual void stop() { m_target = nullptr; }
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = -1;
};

class IntervalAction : public Action {
public:
    // Time differences below this are treated as no difference, so that
    // thirty frames of 1/60 s count as half a second.
    static constexpr double kTimeEpsilon = 1e-5;

    float getDuration() const { return m_duration; }
    double getElapsed() const { return m_elapsed; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    // Progress t: 0 at the start, 1 at the end.
    virtual void update(float t) = 0;

protected:
    explicit IntervalAction(float duration) : m_duration(duration < 0 ? 0 : duration) {}

    float m_duration;
    double m_elapsed = 0;
};

// A step that happens at once (duration 0): execute() runs the first time
// update reaches 1 after a start.
class InstantAction : public IntervalAction {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    InstantAction() : IntervalAction(0) {}
    virtual void execute() = 0;

private:
    bool m_done = false;
};

}  // namespace qv
