/*
 * Joins the dialog model to its view: requests and input go to the model first, then afterChange
 * has tick compare the model's counters with those last shown and sync the view if they differ. A
 * request from another thread is posted to the main-thread queue and enters the same method again
 * from there. A touch presses a button only if it ends on the one where it began.
 */
#include "engine/shell/DialogPresenter.h"

#include "engine/core/Node.h"
#include "engine/platform/MainThreadQueue.h"

namespace qv {

// The constructing thread is taken as the frame thread, so construct the presenter there.
DialogPresenter::DialogPresenter(Size screen) : m_view(screen), m_frameThread(std::this_thread::get_id()) {}

void DialogPresenter::showMessageBox(const std::string& title, const std::string& message,
                                     std::function<void(int)> onResult) {
    if (!onFrameThread()) {
        // The closure holds a bare this, so the presenter must outlive the queued call. It is
        // mutable so that the handler can be moved on.
        MainThreadQueue::inst().post([this, title, message, cb = std::move(onResult)]() mutable {
            showMessageBox(title, message, std::move(cb));
        });
        return;
    }
    m_model.requestMessageBox(title, message, std::move(onResult));
    afterChange();
}

void DialogPresenter::showLimitedTextEntry(const std::string& title, const std::string& text, size_t maxChars,
                                           std::function<void(int, const std::string&)> onResult) {
    if (!onFrameThread()) {
        MainThreadQueue::inst().post([this, title, text, maxChars, cb = std::move(onResult)]() mutable {
            showLimitedTextEntry(title, text, maxChars, std::move(cb));
        });
        return;
    }
    m_model.requestTextEntry(title, text, std::move(onResult), maxChars);
    afterChange();
}

void DialogPresenter::modalTouch(InputEvent::Type phase, int id, Vec2 p) {
    using T = InputEvent::Type;
    if (!m_model.isOpen()) return;
    if (phase == T::TouchBegan) {
        // One finger works the buttons at a time; others are ignored.
        if (m_pressId >= 0) return;
        m_pressId = id;
        // May be -1 when the touch misses both buttons; the finger is still tracked and keeps
        // others out until it lifts.
        m_pressButton = m_view.buttonAt(p);
        m_view.setPressed(m_pressButton);
        return;
    }
    if (id != m_pressId) return;
    int over = m_view.buttonAt(p);
    if (phase == T::TouchMoved) {
        // Sliding off the button releases its look and sliding back restores it, since
        // m_pressButton stays as it was.
        m_view.setPressed(over == m_pressButton ? over : -1);
        return;
    }
    int pressed = m_pressButton;
    m_pressId = m_pressButton = -1;
    m_view.setPressed(-1);
    // A phase other than TouchEnded that gets this far has only cleared the press.
    if (phase == T::TouchEnded && pressed >= 0 && over == pressed) {
        m_model.press(pressed);
        afterChange();
    }
}

void DialogPresenter::modalKey(KeyCode code) {
    m_model.key(code);
    afterChange();
}

void DialogPresenter::modalText(const std::string& utf8) {
    m_model.text(utf8);
    afterChange();
}

void DialogPresenter::modalComposition(const std::string& utf8) {
    m_model.composition(utf8);
    afterChange();
}

void DialogPresenter::afterChange() {
    if (m_model.serial() != m_shownSerial) {
        // A touch begun on one dialog must not end as a press on the next, for example when a key
        // closed the first.
        m_pressId = m_pressButton = -1;
    }
    // Zero time updates the view at once without advancing the caret's blink.
    tick(0);
}

void DialogPresenter::tick(float dt) {
    // Kept in a variable because m_shownSerial is overwritten before the text hook needs the
    // answer.
    bool reopened = m_model.serial() != m_shownSerial;
    if (reopened || m_model.revision() != m_shownRevision) {
        m_view.sync(m_model, reopened);
        m_shownSerial = m_model.serial();
        m_shownRevision = m_model.revision();
    }
    m_view.tick(dt);
    bool wantText = m_model.isOpen() && m_model.kind() == DialogModel::Kind::TextEntry;
    // Two text entries in a row leave wantText unchanged, so reopened is what calls the hook for
    // the second.
    if (wantText != m_textOn || (wantText && reopened)) {
        m_textOn = wantText;
        if (m_textHook) m_textHook(wantText, m_view.textBox());
    }
}

}  // namespace qv
