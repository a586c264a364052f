/*
 * Pins down how text becomes values and values become text through fromString and toString. The
 * second argument of fromString selects the type to read and supplies a default, but when that
 * default is used differs by type, and most cases here mark that border. Defaults are often chosen
 * to differ from zero so that a failed read and a returned default can be told apart.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "ael/AEConvert.h"

using namespace AEL;

namespace {

// Stand-ins shaped like the engine's value types.
struct EVec2 { float x = 0, y = 0; };
struct EVec4 { float x = 0, y = 0, z = 0, w = 0; };
struct ESize { float width = 0, height = 0; };
// Nested on purpose: the numbers of the text run on from the members of origin into those of size.
struct ERect { EVec2 origin; ESize size; };
struct EColor3B { uint8_t r = 0, g = 0, b = 0; };
struct EColor4B { uint8_t r = 0, g = 0, b = 0, a = 0; };
struct EColor4F { float r = 0, g = 0, b = 0, a = 0; };

}  // namespace

TEST(Convert, IntegersReadLikeAClassicStream) {
    // Empty or blank text gives the default 9, while text without a number, such as "abc" or "-",
    // gives 0. Too large a value stops at the limit of int, and reading ends at the first
    // character that does not fit.
    struct { const char* text; int def; int want; } cases[] = {
        {"42", 9, 42},   {" 7", 9, 7},      {"\t\n-13", 9, -13}, {"+5", 9, 5},
        {"12px", 9, 12}, {"abc", 9, 0},     {"-", 9, 0},         {"99999999999", 9, 2147483647},
        {"-99999999999", 9, -2147483647 - 1}, {"", 9, 9},        {"   ", 9, 9},  {"1,5", 9, 1},
    };
    for (auto& c : cases) EXPECT_EQ(fromString(c.text, c.def), c.want) << c.text;
}

TEST(Convert, NarrowAndUnsignedIntegersKeepTheirRules) {
    // The 8-bit types keep the low byte: 200 - 256 = -56 and 300 - 256 = 44. The 16-bit short
    // below stops at its limit instead.
    EXPECT_EQ(fromString("200", int8_t(0)), -56);
    EXPECT_EQ(fromString("300", uint8_t(0)), 44);
    EXPECT_EQ(fromString("40000", short(0)), 32767);
    EXPECT_EQ(fromString("65535", (unsigned short)0), 65535);
    EXPECT_EQ(fromString("4294967295", 0u), 4294967295u);
    EXPECT_EQ(fromString("4294967296", 0u), 4294967295u);
    // A minus sign wraps round for unsigned types, whereas a value that is too large, as in the
    // line above, stops at the maximum.
    EXPECT_EQ(fromString("-1", 0u), 4294967295u);
    EXPECT_EQ(fromString("-9223372036854775808", 0LL), INT64_MIN);
    EXPECT_EQ(fromString("18446744073709551615", 0ULL), UINT64_MAX);
}

TEST(Convert, FloatsReadNumericPrefixes) {
    // A trailing letter is ignored in "2.5f", but "1e" gives 0 and not 1, because the begun
    // exponent spoils the whole number.
    struct { const char* text; double want; } cases[] = {
        {"0.5", 0.5}, {"-1.25e2", -125}, {".5", 0.5}, {"3.", 3}, {"2.5f", 2.5},
        {"1e", 0},    {".", 0},          {"x", 0},    {"1e-400", 0}, {"+4", 4},
    };
    for (auto& c : cases) EXPECT_DOUBLE_EQ(fromString(c.text, 9.0), c.want) << c.text;
    // 1e39 is beyond the range of float and gives the largest finite value, not infinity.
    EXPECT_EQ(fromString("1e39", 0.0f), FLT_MAX);
    EXPECT_EQ(fromString("", 2.5f), 2.5f);
    EXPECT_FLOAT_EQ(fromString("0.1", 0.0f), 0.1f);
}

TEST(Convert, FlagsAcceptOnlyTheFourSpellings) {
    EXPECT_TRUE(fromString("true", false));
    EXPECT_TRUE(fromString("True", false));
    EXPECT_FALSE(fromString("false", true));
    EXPECT_FALSE(fromString("False", true));
    // Each text is read with both defaults, which proves that the default comes back. Numbers
    // differ here: text they cannot read gives 0.
    for (const char* t : {"yes", "1", "0", "TRUE", "", " true"}) {
        EXPECT_TRUE(fromString(t, true)) << t;
        EXPECT_FALSE(fromString(t, false)) << t;
    }
    EXPECT_EQ(toString(true), "true");
    EXPECT_EQ(toString(false), "false");
}

TEST(Convert, CompoundValuesTakeAnySeparatorAndStopAtTheFirstFailure) {
    // Blanks are skipped, then one character of any kind is taken as separator. In "1 2" that
    // character is the 2 itself, so nothing is left for y. Parts not read become 0 and do not keep
    // the 7 of the default.
    struct { const char* text; Vector2 want; } cases[] = {
        {"1,2", {1, 2}}, {"1 ,2", {1, 2}}, {"1;2", {1, 2}}, {"1 2", {1, 0}},
        {"5", {5, 0}},   {"1,,2", {1, 0}}, {"a,2", {0, 0}}, {"1.5,-2", {1.5f, -2}},
    };
    for (auto& c : cases) EXPECT_EQ(fromString(c.text, Vector2{7, 7}), c.want) << c.text;
    // z and w are not in the text; w shows 1 because that is its value in a fresh Vector4.
    EXPECT_EQ(fromString("1,2", Vector4{}), (Vector4{1, 2, 0, 1}));
    EXPECT_EQ(fromString("1,2,3", Point3{}), (Point3{1, 2, 3}));
    // The integer reader stops at the point, takes it as the separator and reads 5 as the second
    // part.
    EXPECT_EQ(fromString("1.5,2", Point2{}), (Point2{1, 5}));
    EXPECT_EQ(fromString("9,8,7,6", Point4{}), (Point4{9, 8, 7, 6}));
}

TEST(Convert, ColoursReadRedFirstAndKeepLowBytes) {
    Color4 c = fromString("255,128,0,255", Color4{});
    // The text runs red, green, blue, alpha, but argb() puts alpha in the top byte: FF, FF, 80,
    // 00.
    EXPECT_EQ(c.argb(), 0xFFFF8000u);
    EXPECT_EQ(toString(c), "255,128,0,255");
    Color4 wrap = fromString("256,-1,3", Color4{});
    EXPECT_EQ(wrap.r, 0);
    EXPECT_EQ(wrap.g, 255);
    EXPECT_EQ(wrap.b, 3);
    EXPECT_EQ(wrap.a, 0);
}

TEST(Convert, EngineValuesStartFromDefaultOrZeros) {
    // Parts missing from the text keep the default for rectangles, sizes and float colours; the
    // byte colour below gets 0 instead of its default 9.
    ERect r = fromString("10,20", ERect{{1, 2}, {3, 4}});
    EXPECT_EQ(r.origin.x, 10);
    EXPECT_EQ(r.origin.y, 20);
    EXPECT_EQ(r.size.width, 3);
    EXPECT_EQ(r.size.height, 4);
    EColor3B rgb = fromString("10,20", EColor3B{9, 9, 9});
    EXPECT_EQ(rgb.r, 10);
    EXPECT_EQ(rgb.g, 20);
    EXPECT_EQ(rgb.b, 0);
    EColor4B rgba = fromString("1,2,3,300", EColor4B{});
    EXPECT_EQ(rgba.a, 44);
    EVec4 v = fromString("1,2,3,4", EVec4{});
    EXPECT_EQ(v.w, 4);
    ESize s = fromString("8", ESize{5, 6});
    EXPECT_EQ(s.width, 8);
    EXPECT_EQ(s.height, 6);
    EColor4F f = fromString("0.5", EColor4F{1, 1, 1, 1});
    EXPECT_EQ(f.r, 0.5f);
    EXPECT_EQ(f.a, 1);
    EXPECT_EQ(toString(EVec2{0.5f, 100}), "0.5,100");
}

TEST(Convert, WritersUseTheStreamForms) {
    EXPECT_EQ(toString(Vector2{1.5f, -2}), "1.5,-2");
    EXPECT_EQ(fromString(toString(Vector2{1.5f, -2}), Vector2{}), (Vector2{1.5f, -2}));
    EXPECT_EQ(toString(Vector3{1, 2, 3}), "1,2,3");
    EXPECT_EQ(toString(Vector4{}), "0,0,0,1");
    // Floats are written with six significant digits and switch to an exponent for large and small
    // values, so 1/3 does not read back exactly.
    struct { float v; const char* text; } floats[] = {
        {0.5f, "0.5"}, {100, "100"}, {1.0f / 3, "0.333333"}, {1e7f, "1e+07"}, {0.000015f, "1.5e-05"},
    };
    for (auto& c : floats) EXPECT_EQ(toString<float>(c.v), c.text);
    EXPECT_EQ(toString<int>(-42), "-42");
    EXPECT_EQ(toString<const char*>("abc"), "abc");
    EXPECT_EQ(toString16(255), "ff");
    // Negative numbers appear as their 32-bit two's complement pattern.
    EXPECT_EQ(toString16(-1), "ffffffff");
    EXPECT_EQ(toString16(0), "0");
}

TEST(Convert, TextReaderReturnsTheTextItself) {
    // Unlike with numbers, empty text is a valid value here and does not bring back the default.
    EXPECT_EQ(fromString("", std::string("def")), "");
    EXPECT_EQ(fromString(" x ", "def"), " x ");
}
