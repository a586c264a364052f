#include "engine/shell/TextEditBuffer.h"

namespace qv {

namespace {

bool isCont(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence starting at s[i], 0 when invalid
// (overlong forms, surrogates and values past U+10FFFF are invalid).
size_t seqLen(const std::string& s, size_t i) {
    unsigned char c = s[i];
    size_t n;
    unsigned cp;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07;
    else return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        unsigned char d = s[i + k];
        if (!isCont(d)) return 0;
        cp = (cp << 6) | (d & 0x3F);
    }
    if (n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return 0;
    if (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return 0;
    return n;
}

size_t countChars(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += !isCont(c);
    return n;
}

}  // namespace

std::string TextEditBuffer::clean(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t n = seqLen(s, i);
        if (n == 0) {
            ++i;
            continue;
        }
        unsigned char c = s[i];
        bool control = n == 1 && (c < 0x20 || c == 0x7F);
        if (!control) out.append(s, i, n);
        i += n;
    }
    return out;
}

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
    size_t end = 0, chars = 0;
    while (end < add.size() && chars < room) {
        end += seqLen(add, end);
        ++chars;
    }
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

size_t TextEditBuffer::charCount() const { return countChars(m_text); }

}  // namespace qv
