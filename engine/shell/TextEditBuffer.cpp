/*
 * Edits one line of UTF-8 text through byte offsets that stay on character boundaries. New text
 * passes through insert(), which cleans it, replaces the selection and cuts it to the room left.
 * The cursor moves by whole characters with stepLeft() and stepRight(), which the deleting methods
 * also use to find what to erase. Edits and moves end by collapsing the selection onto the cursor,
 * so no old offsets outlive a change.
 */
#include "engine/shell/TextEditBuffer.h"

#include "engine/core/Utf8.h"

namespace qv {

namespace {

// UTF-8 continuation bytes have the top bits 10: in C3 A9 (é) the second byte is one and the first
// is not.
bool isCont(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string TextEditBuffer::clean(const std::string& s) { return utf8::clean(s); }

void TextEditBuffer::setMaxChars(size_t chars) {
    m_maxChars = chars == 0 || chars > kMaxChars ? kMaxChars : chars;
    if (charCount() > m_maxChars) {
        const std::string old = m_text;  // setText starts by clearing m_text
        setText(old);
    }
}

void TextEditBuffer::setText(const std::string& utf8) {
    m_text.clear();
    m_cursor = 0;
    m_composition.clear();
    // Needed before insert(), which would otherwise erase the old selection's offsets from a text
    // that is now empty.
    dropSelection();
    insert(utf8);
}

void TextEditBuffer::selectAll() {
    m_selBegin = 0;
    m_selEnd = m_cursor = m_text.size();
}

void TextEditBuffer::eraseSelection() {
    if (!hasSelection()) return;
    m_text.erase(m_selBegin, m_selEnd - m_selBegin);
    m_cursor = m_selBegin;
    dropSelection();
}

void TextEditBuffer::insert(const std::string& utf8) {
    m_composition.clear();
    std::string add = clean(utf8);
    // Input that cleans to nothing leaves the selection in place, though the composition is
    // already gone.
    if (add.empty()) return;
    eraseSelection();
    // Counted after the selection is erased, so its characters make room. With a limit of 10 and 8
    // characters left, "abcd" adds only "ab". The comparison keeps the unsigned subtraction from
    // wrapping.
    size_t room = m_maxChars > charCount() ? m_maxChars - charCount() : 0;
    size_t end = utf8::prefixBytes(add, room);
    m_text.insert(m_cursor, add, 0, end);
    m_cursor += end;
    dropSelection();
}

void TextEditBuffer::backspace() {
    if (hasSelection()) return eraseSelection();
    if (m_cursor == 0) return;
    size_t start = m_cursor;
    // In "aé" (61 C3 A9) the cursor goes from 3 back to 1, so both bytes of é are erased.
    stepLeft();
    m_text.erase(m_cursor, start - m_cursor);
    dropSelection();
}

void TextEditBuffer::deleteForward() {
    if (hasSelection()) return eraseSelection();
    if (m_cursor >= m_text.size()) return;
    size_t start = m_cursor;
    stepRight();
    m_text.erase(start, m_cursor - start);
    m_cursor = start;
    dropSelection();
}

void TextEditBuffer::moveLeft() {
    if (hasSelection()) m_cursor = m_selBegin;
    else stepLeft();
    dropSelection();
}

void TextEditBuffer::moveRight() {
    if (hasSelection()) m_cursor = m_selEnd;
    else stepRight();
    dropSelection();
}

void TextEditBuffer::moveHome() {
    m_cursor = 0;
    dropSelection();
}

void TextEditBuffer::moveEnd() {
    m_cursor = m_text.size();
    dropSelection();
}

void TextEditBuffer::stepLeft() {
    while (m_cursor > 0) {
        --m_cursor;
        if (!isCont(static_cast<unsigned char>(m_text[m_cursor]))) break;
    }
}

void TextEditBuffer::stepRight() {
    if (m_cursor >= m_text.size()) return;
    ++m_cursor;
    while (m_cursor < m_text.size() && isCont(static_cast<unsigned char>(m_text[m_cursor]))) ++m_cursor;
}

void TextEditBuffer::setComposition(const std::string& utf8) {
    std::string c = clean(utf8);
    if (!c.empty()) eraseSelection();
    // The selection has gone by now, so replacing part of a full text still shows the composition.
    m_composition = charCount() < m_maxChars ? c : std::string();
}

std::string TextEditBuffer::displayText() const {
    std::string s = m_text;
    s.insert(m_cursor, m_composition);
    return s;
}

size_t TextEditBuffer::charCount() const { return utf8::charCount(m_text); }

}  // namespace qv
