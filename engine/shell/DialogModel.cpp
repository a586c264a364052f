/*
 * Keeps a queue of requests whose front is the open dialog, with one text buffer and one focus
 * that serve whichever dialog is in front. Input either edits that state or ends in press, which
 * removes the front, posts its result and prepares the state for the next request.
 */
#include "engine/shell/DialogModel.h"

#include "engine/platform/MainThreadQueue.h"

namespace qv {

void DialogModel::requestMessageBox(const std::string& title, const std::string& message,
                                    std::function<void(int)> onResult) {
    enqueue({Kind::MessageBox, title, message, 0, std::move(onResult), nullptr});
}

void DialogModel::requestTextEntry(const std::string& title, const std::string& text,
                                   std::function<void(int, const std::string&)> onResult, size_t maxChars) {
    enqueue({Kind::TextEntry, title, text, maxChars, nullptr, std::move(onResult)});
}

void DialogModel::enqueue(Request r) {
    m_queue.push_back(std::move(r));
    // Only a request that lands in an empty queue opens now; the others wait until press has
    // removed those before them.
    if (m_queue.size() == 1) openFront();
}

void DialogModel::openFront() {
    // Also reached when press has emptied the queue: the serial still moves, so a view learns that
    // the dialog closed.
    ++m_serial;
    m_focus = kAffirmative;
    const bool entry = !m_queue.empty() && m_queue.front().kind == Kind::TextEntry;
    m_buffer.setMaxChars(entry ? m_queue.front().maxChars : 0);
    m_buffer.setText(entry ? m_queue.front().message : std::string());
    m_buffer.selectAll();
    changed();
}

void DialogModel::press(int button) {
    if (!isOpen()) return;
    Request r = std::move(m_queue.front());
    m_queue.pop_front();
    // Any value other than kAffirmative counts as a cancel.
    int result = button == kAffirmative ? kAffirmative : kNegative;
    if (r.kind == Kind::MessageBox) {
        if (r.onMessage) MainThreadQueue::inst().post([cb = std::move(r.onMessage), result] { cb(result); });
    } else if (r.onText) {
        // A cancelled entry hands back the text it was opened with.
        std::string text = result == kAffirmative ? m_buffer.text() : r.message;
        // The closure carries its own copy of the text, because openFront below refills the
        // buffer.
        MainThreadQueue::inst().post([cb = std::move(r.onText), result, text] { cb(result, text); });
    }
    openFront();
}

void DialogModel::key(KeyCode code) {
    if (!isOpen()) return;
    bool entry = kind() == Kind::TextEntry;
    switch (code) {
        // press raises the revision through openFront, so this returns without calling changed()
        // again.
        case KeyCode::Enter: press(m_focus); return;
        case KeyCode::Back: press(kNegative); return;
        // The two buttons are 0 and 1, so the subtraction swaps them.
        case KeyCode::Tab: m_focus = 1 - m_focus; break;
        case KeyCode::Left:
            if (entry) m_buffer.moveLeft();
            else m_focus = kAffirmative;
            break;
        case KeyCode::Right:
            if (entry) m_buffer.moveRight();
            else m_focus = kNegative;
            break;
        case KeyCode::Backspace: if (entry) m_buffer.backspace(); break;
        case KeyCode::Delete: if (entry) m_buffer.deleteForward(); break;
        case KeyCode::Home: if (entry) m_buffer.moveHome(); break;
        case KeyCode::End: if (entry) m_buffer.moveEnd(); break;
        // An unhandled key leaves the revision alone and causes no redraw.
        default: return;
    }
    changed();
}

void DialogModel::text(const std::string& utf8) {
    if (!isOpen() || kind() != Kind::TextEntry) return;
    m_buffer.insert(utf8);
    changed();
}

void DialogModel::composition(const std::string& utf8) {
    if (!isOpen() || kind() != Kind::TextEntry) return;
    m_buffer.setComposition(utf8);
    changed();
}

}  // namespace qv
