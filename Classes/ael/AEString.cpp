/*
 * Splits and formats text and converts between UTF-8, wide strings and UTF-16LE. File contents
 * that start with a UTF-16LE mark go through a wide string to UTF-8, with one wchar_t holding a
 * whole code point throughout. Both UTF-8 converters stop at the first NUL character, and
 * ill-formed surrogates become U+FFFD.
 */
#include "AEString.h"

#include <cstdarg>
#include <cstdio>
#include <cwchar>

namespace AEL {

std::vector<std::string> splitString(const std::string& text, char sep) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(sep, start);
        if (at == std::string::npos) break;
        pieces.emplace_back(text, start, at - start);
        start = at + 1;
    }
    // The rest after the last separator is always a piece, so "a,,b" gives "a", "", "b" and an
    // empty text gives one empty piece.
    pieces.emplace_back(text, start);
    return pieces;
}

std::string formatStringA(const char* format, ...) {
    if (!format) return std::string();
    char small[256];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0) return std::string();
    // vsnprintf returns the full length without the NUL, so a result of 255 characters still fits
    // and one of 256 takes the second pass.
    if (size_t(n) < sizeof small) return std::string(small, size_t(n));
    std::string out(size_t(n), '\0');
    // The first pass used up the argument list, so it has to be started again.
    va_start(args, format);
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    va_end(args);
    return out;
}

std::wstring formatStringW(const wchar_t* format, ...) {
    if (!format) return std::wstring();
    // vswprintf reports only "did not fit" (or an encoding error, which no
    // size cures), so the buffer grows up to a bound and then gives up.
    constexpr size_t kMaxChars = size_t(1) << 24;
    std::wstring buf(std::wcslen(format) * 3 + 64, L'\0');
    for (;;) {
        va_list args;
        va_start(args, format);
        int n = std::vswprintf(buf.data(), buf.size(), format, args);
        va_end(args);
        if (n >= 0) {
            buf.resize(size_t(n));
            return buf;
        }
        // Tested after a failed try and before doubling, so the last buffer tried can be larger
        // than kMaxChars.
        if (buf.size() >= kMaxChars) return std::wstring();
        buf.resize(buf.size() * 2);
    }
}

std::wstring CharStringtoWideString_UTF8(const std::string& text) {
    std::wstring out;
    out.reserve(text.size());
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = p + text.size();
    while (p < end) {
        unsigned lead = *p++;
        int more;
        wchar_t cp;
        if (lead < 0x80) more = 0, cp = wchar_t(lead);
        else if ((lead & 0xE0) == 0xC0) more = 1, cp = wchar_t(lead & 0x1F);
        else if ((lead & 0xF0) == 0xE0) more = 2, cp = wchar_t(lead & 0x0F);
        else if ((lead & 0xF8) == 0xF0) more = 3, cp = wchar_t(lead & 0x07);
        else {
            out.push_back(0xFFFD);
            continue;
        }
        // A sequence cut off by the end of the text gives one U+FFFD and ends the conversion.
        if (end - p < more) {
            out.push_back(0xFFFD);
            break;
        }
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        for (int i = 0; i < more; ++i) cp = wchar_t(cp << 6 | (*p++ & 0x3F));
        if (cp == 0) break;
        out.push_back(cp);
    }
    return out;
}

namespace {

// One buffer per thread, starting at 40960 bytes and doubling to fit: a need of 100000 gives
// 163840. The next call on the thread reuses it, so results must be copied out first.
std::string& scratch(size_t need) {
    static thread_local std::string buf;
    if (buf.empty()) buf.resize(40960);
    while (buf.size() < need) buf.resize(buf.size() * 2);
    return buf;
}

char* putUtf8(char* o, uint32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        *o++ = char(cp);
    } else if (cp < 0x800) {
        *o++ = char(0xC0 | cp >> 6);
        *o++ = char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *o++ = char(0xE0 | cp >> 12);
        *o++ = char(0x80 | ((cp >> 6) & 0x3F));
        *o++ = char(0x80 | (cp & 0x3F));
    } else {
        *o++ = char(0xF0 | cp >> 18);
        *o++ = char(0x80 | ((cp >> 12) & 0x3F));
        *o++ = char(0x80 | ((cp >> 6) & 0x3F));
        *o++ = char(0x80 | (cp & 0x3F));
    }
    return o;
}

}  // namespace

std::string WideStringtoCharString_UTF8(const std::wstring& text) {
    // putUtf8 writes at most four bytes per character and checks no bounds, so this size is what
    // keeps it inside the buffer.
    std::string& buf = scratch(4 * text.size() + 1);
    char* start = buf.data();
    char* o = start;
    for (wchar_t ch : text) {
        if (ch == 0) break;
        o = putUtf8(o, static_cast<uint32_t>(ch));
    }
    return std::string(start, size_t(o - start));
}

std::wstring utf16LeToWide(const unsigned char* bytes, size_t length) {
    std::wstring out;
    out.reserve(length / 2 + 1);
    auto unit = [&](size_t i) -> uint32_t {
        uint32_t lo = bytes[i];
        // With an odd length the last byte becomes a unit whose high byte is 0.
        uint32_t hi = i + 1 < length ? bytes[i + 1] : 0;
        return lo | hi << 8;
    };
    for (size_t i = 0; i < length; i += 2) {
        uint32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 2 < length) {
            uint32_t lowUnit = unit(i + 2);
            if (lowUnit >= 0xDC00 && lowUnit <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step past the low
                // unit keeps it from being read again as a lone surrogate.
                out.push_back(wchar_t(0x10000 + ((u - 0xD800) << 10) + (lowUnit - 0xDC00)));
                i += 2;
                continue;
            }
        }
        out.push_back(u >= 0xD800 && u <= 0xDFFF ? wchar_t(0xFFFD) : wchar_t(u));
    }
    return out;
}

std::string toStringFromFileMemory(const void* bytes, size_t length) {
    const unsigned char* b = static_cast<const unsigned char*>(bytes);
    // A text of only the two mark bytes is returned unchanged, as is text without the mark,
    // including any NUL bytes in it.
    if (length >= 3 && b[0] == 0xFF && b[1] == 0xFE) return WideStringtoCharString_UTF8(utf16LeToWide(b + 2, length - 2));
    return std::string(static_cast<const char*>(bytes), length);
}

}  // namespace AEL
