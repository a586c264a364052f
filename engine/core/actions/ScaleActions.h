#pragma once
// Scaling over time, uniform or per axis. ScaleBy multiplies the scale the
// node has when the action starts.

#include "engine/core/actions/Action.h"

namespace qv {

class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo(float duration, float sx, float sy) : IntervalAction(duration), m_endX(sx), m_endY(sy) {}
    float m_endX, m_endY, m_startX = 1, m_startY = 1;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;

protected:
    ScaleBy(float duration, float fx, float fy) : ScaleTo(duration, 1, 1), m_fx(fx), m_fy(fy) {}
    float m_fx, m_fy;
};

}  // namespace qv
