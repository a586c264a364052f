#pragma once
// The one-line text of the text-entry dialog: UTF-8 text with a cursor that
// moves by whole characters, plus the input method's composition (the
// Hangul syllable being built), which is shown but not yet part of the text.
//
// Typed text is cleaned on the way in: invalid UTF-8 bytes and control
// characters (newlines, tabs) are dropped, and the text stops growing at
// kMaxChars characters, so whatever arrives the buffer stays valid.

#include <string>

#include "engine/core/Utf8.h"

namespace qv {

class TextEditBuffer {
public:
    static constexpr size_t kMaxChars = utf8::kMaxTypedChars;

    void setText(const std::string& utf8);  // cursor to the end
    const std::string& text() const { return m_text; }
    // Byte offset of the cursor in text(), always on a character boundary.
    size_t cursor() const { return m_cursor; }

    void insert(const std::string& utf8);  // at the cursor; clears the composition
    void backspace();
    void deleteForward();
    void moveLeft();
    void moveRight();
    void moveHome() { m_cursor = 0; }
    void moveEnd() { m_cursor = m_text.size(); }

    void setComposition(const std::string& utf8);
    const std::string& composition() const { return m_composition; }
    // The text as shown: the composition sits at the cursor.
    std::string displayText() const;

    // Number of characters (code points) in text().
    size_t charCount() const;

    // Valid UTF-8 of s with invalid sequences and control characters removed.
    static std::string clean(const std::string& s);

private:
    std::string m_text;
    size_t m_cursor = 0;
    std::string m_composition;
};

}  // namespace qv
