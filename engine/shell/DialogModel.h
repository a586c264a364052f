#pragma once
// What a desktop dialog is and how it answers keys, apart from its look.
//
// Requests queue up: one dialog is open at a time, the next opens when it
// closes, and each result goes to the handler of its own request. Results
// are never delivered from inside key or touch handling: they are posted
// to the main-thread queue, so a handler always runs on the frame thread at
// the next frame's task step, as the phone's native callbacks do, and may
// open the next dialog itself.
//
// Keys: Enter presses the focused button (in a text entry: accepts unless
// Cancel has the focus); Escape/back cancels; Tab moves the focus; Left
// and Right move the focus in a message box and the cursor in a text entry;
// Backspace, Delete, Home and End edit the text.

#include <deque>
#include <functional>
#include <string>

#include "engine/core/InputEvent.h"
#include "engine/shell/TextEditBuffer.h"

namespace qv {

class DialogModel {
public:
    enum class Kind { MessageBox, TextEntry };
    static constexpr int kAffirmative = 0, kNegative = 1;

    void requestMessageBox(const std::string& title, const std::string& message,
                           std::function<void(int)> onResult);
    // The entry opens with `text` selected, so typing replaces it; it takes
    // at most maxChars characters (0: TextEditBuffer::kMaxChars).
    void requestTextEntry(const std::string& title, const std::string& text,
                          std::function<void(int, const std::string&)> onResult, size_t maxChars = 0);

    bool isOpen() const { return !m_queue.empty(); }
    Kind kind() const { return m_queue.front().kind; }
    const std::string& title() const { return m_queue.front().title; }
    const std::string& message() const { return m_queue.front().message; }
    TextEditBuffer& buffer() { return m_buffer; }
    const TextEditBuffer& buffer() const { return m_buffer; }
    int focus() const { return m_focus; }  // kAffirmative or kNegative
    // Bumped whenever what is shown changes, so a view redraws only then.
    unsigned revision() const { return m_revision; }
    // Bumped each time another dialog comes to the front.
    unsigned serial() const { return m_serial; }

    // Input while open; ignored when closed.
    void key(KeyCode code);
    void text(const std::string& utf8);
    void composition(const std::string& utf8);
    // Closes the open dialog as if `button` were clicked.
    void press(int button);

private:
    struct Request {
        Kind kind;
        std::string title, message;  // message: the prefilled text of an entry
        size_t maxChars = 0;
        std::function<void(int)> onMessage;
        std::function<void(int, const std::string&)> onText;
    };
    void enqueue(Request r);
    void openFront();
    void changed() { ++m_revision; }

    std::deque<Request> m_queue;  // front = the open dialog
    TextEditBuffer m_buffer;
    int m_focus = kAffirmative;
    unsigned m_revision = 0;
    unsigned m_serial = 0;
};

}  // namespace qv
