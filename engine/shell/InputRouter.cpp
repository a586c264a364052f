/*
 * Splits window events two ways: straight to the open dialog through m_modal, or into m_director's
 * input queue for the scene. The choice is made when a touch or key goes down, and two sets
 * remember which ones the dialog took, so that later events follow them. A shake becomes
 * acceleration samples, queued at most one per beforeFrame() call.
 */
#include "engine/shell/InputRouter.h"

#include "engine/core/Director.h"

namespace qv {

void InputRouter::touch(InputEvent::Type phase, int id, Vec2 p) {
    using T = InputEvent::Type;
    if (phase == T::TouchBegan) {
        // Ids can be reused: dropping a stale entry keeps a touch begun without a dialog from
        // being sent to it.
        m_modalTouches.erase(id);
        if (m_modal.isModalOpen()) {
            m_modalTouches.insert(id);
            m_modal.modalTouch(phase, id, p);
            return;
        }
    } else if (m_modalTouches.count(id)) {
        if (phase == T::TouchEnded || phase == T::TouchCancelled) m_modalTouches.erase(id);
        m_modal.modalTouch(phase, id, p);
        return;
    }
    m_director.queueInput(InputEvent::touch(phase, id, p));
}

void InputRouter::key(KeyCode code, bool pressed) {
    if (pressed && m_modal.isModalOpen()) {
        m_modalKeys.insert(code);
        m_modal.modalKey(code);
        return;
    }
    // The dialog gets no releases; one whose press it took is dropped here, even after it has
    // closed.
    if (!pressed && m_modalKeys.erase(code)) return;
    m_director.queueInput(InputEvent::keyEvent(pressed, code));
}

void InputRouter::textInput(const std::string& utf8) {
    if (m_modal.isModalOpen())
        m_modal.modalText(utf8);
    else
        m_director.queueInput(InputEvent::textEvent(utf8));
}

void InputRouter::textEditing(const std::string& utf8) {
    if (m_modal.isModalOpen()) m_modal.modalComposition(utf8);
}

void InputRouter::acceleration(const Acceleration& a) { m_director.queueInput(InputEvent::accelEvent(a)); }

void InputRouter::shakeGesture() {
    if (!m_modal.isModalOpen()) m_burst.start();
}

void InputRouter::quitRequested() { m_director.requestEnd(); }

void InputRouter::beforeFrame(double now) {
    AccelSample s;
    if (!m_burst.next(s)) return;
    Acceleration a;
    a.x = s.x, a.y = s.y, a.z = s.z, a.timestamp = now;
    m_director.queueInput(InputEvent::accelEvent(a));
}

}  // namespace qv
