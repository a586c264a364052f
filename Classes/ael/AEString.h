#pragma once
// String helpers: splitting, printf-style formatting, UTF-8 <-> wide text,
// and turning a file's bytes into UTF-8 text. Wide strings hold one Unicode
// code point per character (wchar_t is 32 bits on the targets we build for).

#include <cstddef>
#include <string>
#include <vector>

namespace AEL {

// The pieces between occurrences of sep, empty pieces kept: always one piece
// more than there are separators ("" gives one empty piece).
std::vector<std::string> splitString(const std::string& text, char sep);

// printf-style formatting into a string of whatever length the output needs.
std::string formatStringA(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::wstring formatStringW(const wchar_t* format, ...);

// UTF-8 to code points. Well-formed input up to U+10FFFF decodes exactly
// (continuation bytes are not checked). A stray continuation byte, a lead
// byte of five or more bytes, or a sequence cut short by the end of the text
// gives U+FFFD. The result ends at the first NUL.
std::wstring CharStringtoWideString_UTF8(const std::string& text);
// Code points to UTF-8 (1 to 4 bytes each; above U+10FFFF and surrogates
// give U+FFFD). The result ends at the first NUL character. Uses a scratch
// buffer per thread, kept between calls, so many short conversions do not
// allocate each time.
std::string WideStringtoCharString_UTF8(const std::wstring& text);

inline std::wstring toWideString(const std::string& text) { return CharStringtoWideString_UTF8(text); }
inline std::wstring toWideString(const std::wstring& text) { return text; }
inline std::string toCharString(const std::wstring& text) { return WideStringtoCharString_UTF8(text); }
inline std::string toCharString(const std::string& text) { return text; }

// UTF-16 little-endian code units to code points: surrogate pairs combine,
// a lone surrogate gives U+FFFD.
std::wstring utf16LeToWide(const unsigned char* bytes, size_t length);

// A file's bytes as UTF-8 text: a file of at least 3 bytes that starts with
// the UTF-16 little-endian byte order mark FF FE is converted (an odd last
// byte paired with a zero byte); anything else is returned byte for byte,
// NULs and a UTF-8 byte order mark included.
std::string toStringFromFileMemory(const void* bytes, size_t length);

}  // namespace AEL
