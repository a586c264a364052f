#pragma once
// Movement over time. MoveBy adds to whatever else moves the node in the
// same frames (two MoveBy actions on one node sum up); MoveTo ends exactly
// at its destination.

#include "engine/core/Geometry.h"
#include "engine/core/actions/Action.h"

namespace qv {

class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveBy(float duration, const Vec2& delta) : IntervalAction(duration), m_delta(delta) {}
    Vec2 m_delta, m_start, m_previous;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    MoveTo(float duration, const Vec2& position) : MoveBy(duration, {}), m_end(position) {}
    Vec2 m_end;
};

}  // namespace qv
