#include "engine/shell/TextEditBuffer.h"

#include "engine/core/Utf8.h"

namespace qv {

namespace {

bool isCont(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string TextEditBuffer::clean(const std::string& s) { return utf8::clean(s); }

void TextEditBuffer::setText(const std::string& utf8) {
    m_text.clear();
    m_cursor = 0;
    m_composition.clear();
    insert(utf8);
}

void TextEditBuffer::insert(const std::string& utf8) {
    m_composition.clear();
    std::string add = clean(utf8);
    size_t room = kMaxChars > charCount() ? kMaxChars - charCount() : 0;
    size_t end = utf8::prefixBytes(add, room);
    m_text.insert(m_cursor, add, 0, end);
    m_cursor += end;
}

void TextEditBuffer::backspace() {
    if (m_cursor == 0) return;
    size_t start = m_cursor;
    moveLeft();
    m_text.erase(m_cursor, start - m_cursor);
}

void TextEditBuffer::deleteForward() {
    if (m_cursor >= m_text.size()) return;
    size_t start = m_cursor;
    moveRight();
    m_text.erase(start, m_cursor - start);
    m_cursor = start;
}

void TextEditBuffer::moveLeft() {
    while (m_cursor > 0) {
        --m_cursor;
        if (!isCont(static_cast<unsigned char>(m_text[m_cursor]))) break;
    }
}

void TextEditBuffer::moveRight() {
    if (m_cursor >= m_text.size()) return;
    ++m_cursor;
    while (m_cursor < m_text.size() && isCont(static_cast<unsigned char>(m_text[m_cursor]))) ++m_cursor;
}

void TextEditBuffer::setComposition(const std::string& utf8) { m_composition = clean(utf8); }

std::string TextEditBuffer::displayText() const {
    std::string s = m_text;
    s.insert(m_cursor, m_composition);
    return s;
}

size_t TextEditBuffer::charCount() const { return utf8::charCount(m_text); }

}  // namespace qv
