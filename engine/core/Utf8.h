#pragma once
// Cleaning of typed text, shared by every place the keyboard writes into:
// invalid UTF-8 bytes and control characters (newlines, tabs) are dropped
// and a field stops growing at kMaxTypedChars characters, so whatever an
// input method delivers the stored text stays valid and bounded.

#include <cstddef>
#include <string>

namespace qv::utf8 {

inline constexpr size_t kMaxTypedChars = 256;

// Valid UTF-8 of s with invalid sequences and control characters removed.
std::string clean(const std::string& s);
// Number of characters (code points), counting lead bytes.
size_t charCount(const std::string& s);
// Bytes taken by the first `chars` characters of valid UTF-8 s (all of s
// when it is shorter).
size_t prefixBytes(const std::string& s, size_t chars);

}  // namespace qv::utf8
