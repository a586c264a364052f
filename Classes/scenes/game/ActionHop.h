#pragma once
// One hop of a piece: from where the node stands to `end`, eased out (rate
// 2, quick off the mark and settling in) along a small arc `height` design
// px high at its middle. Ends exactly on `end`.

#include "engine/core/Geometry.h"
#include "engine/core/actions/Action.h"

class ActionHop : public qv::IntervalAction {
public:
    static ActionHop* create(float duration, const qv::Vec2& end, float height);

    void startWithTarget(qv::Node* target) override;
    void update(float t) override;

protected:
    ActionHop(float duration, const qv::Vec2& end, float height)
        : qv::IntervalAction(duration), m_end(end), m_height(height) {}

private:
    qv::Vec2 m_start, m_end;
    float m_height;
};
