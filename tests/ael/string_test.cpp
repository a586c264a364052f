/*
 * Feeds edge cases to the text helpers: splitting, printf-style formatting, conversion between
 * UTF-8 and wide text, and decoding of file bytes. Malformed input is expected to come out as
 * U+FFFD, not to fail. The wide cases need a wchar_t that holds a full code point, since U+1F600
 * must be one element.
 */
#include <gtest/gtest.h>

#include "ael/AEString.h"

using namespace AEL;

TEST(StringUtil, SplitKeepsEmptyPieces) {
    // There is one piece more than there are separators, so empty text gives one empty piece and
    // "," gives two.
    struct { const char* text; std::vector<std::string> want; } cases[] = {
        {"a,b,c", {"a", "b", "c"}}, {"a,,b", {"a", "", "b"}}, {"a,", {"a", ""}},
        {"", {""}},                 {",", {"", ""}},          {"abc", {"abc"}},
    };
    for (auto& c : cases) EXPECT_EQ(splitString(c.text, ','), c.want) << c.text;
}

TEST(StringUtil, FormatReturnsTheWholeTextHoweverLong) {
    std::string name(5000, 'n');
    EXPECT_EQ(formatStringA("%s!", name.c_str()), name + "!");
    EXPECT_EQ(formatStringA("%d-%s", 7, "x"), "7-x");
    EXPECT_EQ(formatStringA("%s", ""), "");
    std::wstring wname(5000, L'w');
    EXPECT_EQ(formatStringW(L"[%ls]", wname.c_str()), L"[" + wname + L"]");
    EXPECT_EQ(formatStringW(L"%d", 12), L"12");
}

TEST(StringUtil, Utf8RoundTripsThroughWideText) {
    std::string gak = "\xEA\xB0\x80";  // U+AC00
    EXPECT_EQ(CharStringtoWideString_UTF8(gak), std::wstring(1, wchar_t(0xAC00)));
    EXPECT_EQ(WideStringtoCharString_UTF8(std::wstring(1, wchar_t(0xAC00))), gak);
    EXPECT_EQ(CharStringtoWideString_UTF8("\xC3\xA9"), std::wstring(1, wchar_t(0xE9)));
    std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600
    EXPECT_EQ(CharStringtoWideString_UTF8(emoji), std::wstring(1, wchar_t(0x1F600)));
    EXPECT_EQ(WideStringtoCharString_UTF8(std::wstring(1, wchar_t(0x1F600))), emoji);
    EXPECT_EQ(toCharString(toWideString("mixed \xEC\x9C\xB7 text")), "mixed \xEC\x9C\xB7 text");
    // Each character takes three bytes, so the UTF-8 form is 60000 bytes long.
    std::wstring big(20000, wchar_t(0xAC00));  // grows the scratch buffer
    EXPECT_EQ(CharStringtoWideString_UTF8(WideStringtoCharString_UTF8(big)), big);
}

TEST(StringUtil, MalformedUtf8GivesReplacementsAndNulEnds) {
    // A stray continuation byte costs one replacement and the 'z' after it survives. In the next
    // case the two bytes of a cut-off sequence share a single replacement.
    EXPECT_EQ(CharStringtoWideString_UTF8("\x80z"), (std::wstring{0xFFFD, L'z'}));
    EXPECT_EQ(CharStringtoWideString_UTF8("a\xEA\xB0"), (std::wstring{L'a', 0xFFFD}));
    EXPECT_EQ(CharStringtoWideString_UTF8("\xFF"), std::wstring(1, wchar_t(0xFFFD)));
    // The explicit length keeps the NUL inside the string; otherwise the literal would end there
    // by itself.
    EXPECT_EQ(CharStringtoWideString_UTF8(std::string("ab\0cd", 5)), L"ab");
    EXPECT_EQ(WideStringtoCharString_UTF8(std::wstring(L"ab\0cd", 5)), "ab");
    // Half a surrogate pair has no UTF-8 form, so the bytes of U+FFFD come out.
    EXPECT_EQ(WideStringtoCharString_UTF8(std::wstring(1, wchar_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(StringUtil, FileBytesWithUtf16MarkBecomeUtf8) {
    const unsigned char ab[] = {0xFF, 0xFE, 0x41, 0x00, 0x42, 0x00};
    EXPECT_EQ(toStringFromFileMemory(ab, sizeof ab), "AB");
    // 00 AC is U+AC00, low byte first; the last byte has no partner and is taken as the character
    // 0x41.
    const unsigned char odd[] = {0xFF, 0xFE, 0x00, 0xAC, 0x41};
    EXPECT_EQ(toStringFromFileMemory(odd, sizeof odd), "\xEA\xB0\x80" "A");
    // The units 0xD83D and 0xDE00 combine to 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    const unsigned char pair[] = {0xFF, 0xFE, 0x3D, 0xD8, 0x00, 0xDE};
    EXPECT_EQ(toStringFromFileMemory(pair, sizeof pair), "\xF0\x9F\x98\x80");
    // A UTF-8 mark is not converted: all 6 bytes return unchanged, mark and NUL included.
    const char plain[] = "\xEF\xBB\xBFx\0y";
    EXPECT_EQ(toStringFromFileMemory(plain, 6), std::string(plain, 6));
    const unsigned char markOnly[] = {0xFF, 0xFE};
    EXPECT_EQ(toStringFromFileMemory(markOnly, 2), "\xFF\xFE");
}
