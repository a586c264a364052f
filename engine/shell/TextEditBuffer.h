#pragma once
// The one-line text of the text-entry dialog: UTF-8 text with a cursor that
// moves by whole characters, plus the input method's composition (the
// Hangul syllable being built), which is shown but not yet part of the text.
//
// Typed text is cleaned on the way in: invalid UTF-8 bytes and control
// characters (newlines, tabs) are dropped, and the text stops growing at
// maxChars() characters (kMaxChars unless the caller set fewer), so
// whatever arrives the buffer stays valid and never longer than the caller
// keeps.
//
// A selection (a range of the text) is replaced by what is typed next and
// removed by Backspace or Delete; moving the cursor drops it. setText
// selects nothing; selectAll selects the whole text (an entry opened over an
// old value, so typing replaces it).

#include <string>

#include "engine/core/Utf8.h"

namespace qv {

class TextEditBuffer {
public:
    static constexpr size_t kMaxChars = utf8::kMaxTypedChars;

    // The longest text in characters; 0 or more than kMaxChars means
    // kMaxChars. Cuts the current text when it is longer.
    void setMaxChars(size_t chars);
    size_t maxChars() const { return m_maxChars; }

    void setText(const std::string& utf8);  // cursor to the end, nothing selected
    void selectAll();
    bool hasSelection() const { return m_selBegin != m_selEnd; }
    // Byte range [selectionBegin(), selectionEnd()) of text(); empty when
    // nothing is selected.
    size_t selectionBegin() const { return m_selBegin; }
    size_t selectionEnd() const { return m_selEnd; }
    const std::string& text() const { return m_text; }
    // Byte offset of the cursor in text(), always on a character boundary.
    size_t cursor() const { return m_cursor; }

    // At the cursor, over the selection; clears the composition. What
    // does not fit in maxChars() is dropped.
    void insert(const std::string& utf8);
    void backspace();
    void deleteForward();
    // With a selection, Left and Right put the cursor at its start or end.
    void moveLeft();
    void moveRight();
    void moveHome();
    void moveEnd();

    // The input method's text in progress; a non-empty one removes the
    // selection first (it is about to replace it). Not shown while the
    // text is full.
    void setComposition(const std::string& utf8);
    const std::string& composition() const { return m_composition; }
    // The text as shown: the composition sits at the cursor.
    std::string displayText() const;

    // Number of characters (code points) in text().
    size_t charCount() const;

    // Valid UTF-8 of s with invalid sequences and control characters removed.
    static std::string clean(const std::string& s);

private:
    void stepLeft();
    void stepRight();
    void dropSelection() { m_selBegin = m_selEnd = m_cursor; }
    void eraseSelection();

    std::string m_text;
    size_t m_maxChars = kMaxChars;
    size_t m_selBegin = 0, m_selEnd = 0;
    size_t m_cursor = 0;
    std::string m_composition;
};

}  // namespace qv
