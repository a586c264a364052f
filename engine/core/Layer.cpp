/*
 * Turns a layer's touch, key and accelerometer switches into listeners in the Director's
 * dispatcher, whose lambdas forward to the virtual handlers. A stored id doubles as the enabled
 * flag, with 0 for no listener. Each setter drops its old listener before adding another, so
 * enabling twice does not deliver an event twice.
 */
#include "engine/core/Layer.h"

#include "engine/core/Director.h"

namespace qv {

Layer* Layer::create() {
    auto* l = new Layer;
    l->autorelease();
    return l;
}

Layer::Layer() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::inst().getVisibleSize());
}

Layer::~Layer() {
    // The node's destructor drops the listeners too; this keeps the ids honest.
    setTouchEnabled(false);
    setKeyboardEnabled(false);
    setAccelerometerEnabled(false);
}

void Layer::setTouchEnabled(bool on) {
    auto& ev = Director::inst().getEventDispatcher();
    if (m_touchId) ev.removeListener(m_touchId), m_touchId = 0;
    if (!on) return;
    TouchListener l;
    l.onBegan = [this](const Touch& t) { return onTouchBegan(t); };
    l.onMoved = [this](const Touch& t) { onTouchMoved(t); };
    l.onEnded = [this](const Touch& t) { onTouchEnded(t); };
    l.onCancelled = [this](const Touch& t) { onTouchCancelled(t); };
    l.swallowTouches = m_swallow;
    // Both calls pass the layer as owner, so a fixed-priority listener is still tied to its life
    // in the scene.
    m_touchId = m_priority == 0 ? ev.addTouchListener(this, std::move(l))
                                : ev.addTouchListenerWithPriority(m_priority, std::move(l), this);
}

void Layer::setSwallowsTouches(bool on) {
    m_swallow = on;
    // A live listener is changed in place and keeps its id.
    if (m_touchId) Director::inst().getEventDispatcher().setSwallowTouches(m_touchId, on);
}

void Layer::setTouchPriority(int p) {
    m_priority = p;
    // The priority is handed over only on registration, so a live listener is registered anew;
    // with touch off, the value waits for the next enable.
    if (m_touchId) setTouchEnabled(true);
}

void Layer::setKeyboardEnabled(bool on) {
    auto& ev = Director::inst().getEventDispatcher();
    if (m_keyId) ev.removeListener(m_keyId), m_keyId = 0;
    if (!on) return;
    KeyListener l;
    l.onPressed = [this](KeyCode k) { onKeyPressed(k); };
    l.onReleased = [this](KeyCode k) { onKeyReleased(k); };
    m_keyId = ev.addKeyListener(this, std::move(l));
}

void Layer::setAccelerometerEnabled(bool on) {
    auto& ev = Director::inst().getEventDispatcher();
    if (m_accelId) ev.removeListener(m_accelId), m_accelId = 0;
    if (!on) return;
    m_accelId = ev.addAccelListener(this, {[this](const Acceleration& a) { onAcceleration(a); }});
}

}  // namespace qv
