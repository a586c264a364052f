#include "engine/core/Utf8.h"

namespace qv::utf8 {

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

}  // namespace

std::string clean(const std::string& s) {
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

size_t charCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += !isCont(c);
    return n;
}

size_t prefixBytes(const std::string& s, size_t chars) {
    size_t end = 0;
    for (size_t k = 0; k < chars && end < s.size(); ++k) {
        size_t n = seqLen(s, end);
        end += n ? n : 1;  // stays in bounds even if s was not cleaned
    }
    return end;
}

}  // namespace qv::utf8
