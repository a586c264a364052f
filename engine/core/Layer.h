#pragma once
// A screen-sized node that can listen to touches, keys and the
// accelerometer through overridable handlers. It ignores its anchor.
//
// Touches: a single-touch listener at the layer's scene-graph priority (or
// at a fixed priority, see setTouchPriority). onTouchBegan returning true
// takes the touch; a swallowing layer then keeps it from nodes below.

#include "engine/core/EventDispatcher.h"
#include "engine/core/Node.h"

namespace qv {

class Layer : public Node {
public:
    static Layer* create();
    Layer();
    ~Layer() override;

    void setTouchEnabled(bool on);
    bool isTouchEnabled() const { return m_touchId != 0; }
    void setSwallowsTouches(bool on);
    bool isSwallowsTouches() const { return m_swallow; }
    // 0 (the default): scene-graph order; below 0 before, above 0 after
    // every scene-graph listener. Takes effect when touches are (re)enabled.
    void setTouchPriority(int p);
    void setKeyboardEnabled(bool on);
    bool isKeyboardEnabled() const { return m_keyId != 0; }
    void setAccelerometerEnabled(bool on);
    bool isAccelerometerEnabled() const { return m_accelId != 0; }

    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    virtual void onKeyPressed(KeyCode) {}
    virtual void onKeyReleased(KeyCode) {}
    virtual void onAcceleration(const Acceleration&) {}

private:
    ListenerId m_touchId = 0, m_keyId = 0, m_accelId = 0;
    bool m_swallow = false;
    int m_priority = 0;
};

}  // namespace qv
