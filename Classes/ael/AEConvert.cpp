/*
 * Converts text to numbers, vectors and colours and back, following the habits of C++ input
 * streams. The readers in detail move a NumCursor through the text and report Empty, Ok or Fail.
 * The numeric fromString overloads return the caller's default only for Empty; after Fail they
 * return what the reader left, which is 0 for malformed text or the nearest limit for a number out
 * of range. The bool overload instead gives the default for anything but its four spellings.
 * Vectors, points and colours go through readN, which begins with fixed start values.
 */
#include "AEConvert.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cstdio>
#include <initializer_list>
#include <limits>

namespace AEL {

namespace detail {

namespace {

// The range from tab to carriage return also covers newline, vertical tab and form feed. Plain
// comparisons keep the result independent of the locale.
bool isSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// True means that a character is left at the cursor. takeDigits reads its first character without
// a bounds check and relies on this.
bool skipSpace(NumCursor& c) {
    while (c.p < c.end && isSpace(*c.p)) ++c.p;
    return c.p < c.end;
}

// Takes sign and digits; magnitude saturates at ULLONG_MAX.
// Returns false when no digit follows the optional sign.
bool takeDigits(NumCursor& c, bool& negative, unsigned long long& mag, bool& overflow) {
    negative = false;
    if (*c.p == '+' || *c.p == '-') negative = *c.p++ == '-';
    mag = 0;
    overflow = false;
    const char* start = c.p;
    for (; c.p < c.end && isDigit(*c.p); ++c.p) {
        unsigned d = unsigned(*c.p - '0');
        // Tests before multiplying, because the product itself could wrap. Digits are consumed
        // even after an overflow, so the cursor still ends behind the whole number; callers must
        // look at overflow before they use mag.
        if (mag > (ULLONG_MAX - d) / 10) overflow = true;
        else mag = mag * 10 + d;
    }
    return c.p != start;
}

// The longest prefix of the form [sign] digits [. digits] [e [sign] digits].
// Returns its end, or null when the prefix is not a complete number (a lone
// sign or point, an exponent without digits), which a stream refuses.
const char* scanFloat(NumCursor& c, bool& negExp) {
    const char* q = c.p;
    if (q < c.end && (*q == '+' || *q == '-')) ++q;
    int digits = 0;
    while (q < c.end && isDigit(*q)) ++q, ++digits;
    if (q < c.end && *q == '.') {
        ++q;
        while (q < c.end && isDigit(*q)) ++q, ++digits;
    }
    // Digits on either side of the point are enough, so "5." and ".5" both pass.
    bool ok = digits > 0;
    negExp = false;
    if (q < c.end && (*q == 'e' || *q == 'E')) {
        ++q;
        if (q < c.end && (*q == '+' || *q == '-')) negExp = *q++ == '-';
        int expDigits = 0;
        while (q < c.end && isDigit(*q)) ++q, ++expDigits;
        ok = ok && expDigits > 0;
    }
    const char* stop = q;
    // The cursor moves even when the number is refused: "1e" consumes both characters and returns
    // null.
    c.p = stop;
    return ok ? stop : nullptr;
}

template <class F>
NumRead readFloating(NumCursor& c, F& out) {
    if (!skipSpace(c)) return NumRead::Empty;
    const char* start = c.p;
    bool negExp = false;
    const char* stop = scanFloat(c, negExp);
    if (!stop) {
        out = 0;
        return NumRead::Fail;
    }
    const char* digits = (*start == '+') ? start + 1 : start;  // from_chars takes no '+'
    F v = 0;
    auto res = std::from_chars(digits, stop, v);
    // from_chars reports too large and too small with the same error and leaves v unchanged. The
    // sign of the exponent tells them apart: as a double, "1e400" gives the largest value and
    // Fail, "1e-400" gives 0 and Ok.
    if (res.ec == std::errc::result_out_of_range) {
        if (negExp) {
            out = 0;  // underflow: a stream gives the tiny value without failing
            return NumRead::Ok;
        }
        out = (*start == '-') ? -std::numeric_limits<F>::max() : std::numeric_limits<F>::max();
        return NumRead::Fail;
    }
    if (res.ec != std::errc() || res.ptr != stop) {
        out = 0;
        return NumRead::Fail;
    }
    out = v;
    return NumRead::Ok;
}

}  // namespace

NumRead readSigned(NumCursor& c, long long lo, long long hi, long long& out) {
    if (!skipSpace(c)) return NumRead::Empty;
    bool neg, overflow;
    unsigned long long mag;
    if (!takeDigits(c, neg, mag, overflow)) {
        out = 0;
        return NumRead::Fail;
    }
    // Negating lo directly would overflow for the lowest long long, so 1 is added first and made
    // up for afterwards. For lo = -32768 the limit is 32767 + 1 = 32768, which lets "-32768"
    // through and turns "-32769" into -32768 with Fail.
    unsigned long long limit = neg ? (unsigned long long)(-(lo + 1)) + 1 : (unsigned long long)hi;
    if (overflow || mag > limit) {
        out = neg ? lo : hi;
        return NumRead::Fail;
    }
    // The subtraction is done unsigned, because the magnitude of the lowest long long does not fit
    // the signed type.
    out = neg ? (long long)(0 - mag) : (long long)mag;
    return NumRead::Ok;
}

NumRead readUnsigned(NumCursor& c, unsigned long long max, unsigned long long& out) {
    if (!skipSpace(c)) return NumRead::Empty;
    bool neg, overflow;
    unsigned long long mag;
    if (!takeDigits(c, neg, mag, overflow)) {
        out = 0;
        return NumRead::Fail;
    }
    // The magnitude is checked before the sign is applied. With max 65535, "-70000" gives 65535
    // and Fail, while "-65535" passes and becomes 1. The mask below works only if max has all its
    // low bits set, as the limit of an unsigned type has.
    if (overflow || mag > max) {
        out = max;
        return NumRead::Fail;
    }
    // Like a stream, a minus sign negates in the unsigned type: "-1" is max.
    out = neg ? (0 - mag) & max : mag;
    return NumRead::Ok;
}

NumRead readFloat(NumCursor& c, float& out) { return readFloating(c, out); }
NumRead readDouble(NumCursor& c, double& out) { return readFloating(c, out); }
NumRead readLongDouble(NumCursor& c, long double& out) { return readFloating(c, out); }

// Accepts any single character that is not white space, so "1;2" reads like "1,2". False means
// that the text ended first.
bool readSeparator(NumCursor& c) {
    if (!skipSpace(c)) return false;
    ++c.p;
    return true;
}

std::string floatToString(double v) {
    char buf[64];
    // %g keeps six significant digits: 1234567 becomes 1.23457e+06. Reading the text back may
    // therefore not restore the exact value.
    int n = std::snprintf(buf, sizeof buf, "%g", v);
    return std::string(buf, n > 0 ? size_t(n) : 0);
}

std::string longDoubleToString(long double v) {
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%Lg", v);
    return std::string(buf, n > 0 ? size_t(n) : 0);
}

}  // namespace detail

using detail::NumCursor;
using detail::NumRead;

namespace {

// The cursor points into the string, which must outlive it unchanged.
NumCursor cursor(const std::string& t) { return NumCursor{t.data(), t.data() + t.size()}; }

template <class T>
T readSignedAs(const std::string& text, T def) {
    NumCursor c = cursor(text);
    long long v = 0;
    // Passing the limits of T makes the reader clamp, so the cast below cannot change the value.
    // As an int, "99999999999" gives 2147483647, "abc" gives 0 and blank text gives def.
    if (detail::readSigned(c, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v) == NumRead::Empty)
        return def;
    return static_cast<T>(v);
}

template <class T>
T readUnsignedAs(const std::string& text, T def) {
    NumCursor c = cursor(text);
    unsigned long long v = 0;
    if (detail::readUnsigned(c, std::numeric_limits<T>::max(), v) == NumRead::Empty) return def;
    return static_cast<T>(v);
}

}  // namespace

bool fromString(const std::string& text, bool def) {
    // The match is exact, without trimming: " true", "TRUE" and "1" all give the default.
    if (text == "true" || text == "True") return true;
    if (text == "false" || text == "False") return false;
    return def;
}

int8_t fromString(const std::string& text, int8_t def) { return int8_t(readSignedAs<short>(text, def)); }
uint8_t fromString(const std::string& text, uint8_t def) {
    return uint8_t(readUnsignedAs<unsigned short>(text, def));
}
short fromString(const std::string& text, short def) { return readSignedAs(text, def); }
unsigned short fromString(const std::string& text, unsigned short def) { return readUnsignedAs(text, def); }
int fromString(const std::string& text, int def) { return readSignedAs(text, def); }
unsigned fromString(const std::string& text, unsigned def) { return readUnsignedAs(text, def); }
long fromString(const std::string& text, long def) { return readSignedAs(text, def); }
unsigned long fromString(const std::string& text, unsigned long def) { return readUnsignedAs(text, def); }
long long fromString(const std::string& text, long long def) { return readSignedAs(text, def); }
unsigned long long fromString(const std::string& text, unsigned long long def) {
    return readUnsignedAs(text, def);
}

float fromString(const std::string& text, float def) {
    NumCursor c = cursor(text);
    float v = 0;
    return detail::readFloat(c, v) == NumRead::Empty ? def : v;
}
double fromString(const std::string& text, double def) {
    NumCursor c = cursor(text);
    double v = 0;
    return detail::readDouble(c, v) == NumRead::Empty ? def : v;
}
long double fromString(const std::string& text, long double def) {
    NumCursor c = cursor(text);
    long double v = 0;
    return detail::readLongDouble(c, v) == NumRead::Empty ? def : v;
}

namespace {

// Wraps the array in a struct because a function cannot return a plain array.
template <class C, int N>
struct Comps {
    C v[N];
};

template <class C, int N>
Comps<C, N> readN(const std::string& text, std::initializer_list<C> start) {
    Comps<C, N> c{};
    int i = 0;
    // Copies without a bounds check, so start must not hold more than N values.
    for (C s : start) c.v[i++] = s;
    detail::readComponents(text, c.v, N);
    return c;
}

}  // namespace

// In this and the following overloads the unnamed argument only selects the type; its value is
// never used.
Vector2 fromString(const std::string& text, const Vector2&) {
    auto c = readN<float, 2>(text, {0, 0});
    return Vector2{c.v[0], c.v[1]};
}
Vector3 fromString(const std::string& text, const Vector3&) {
    auto c = readN<float, 3>(text, {0, 0, 0});
    return Vector3{c.v[0], c.v[1], c.v[2]};
}
Vector4 fromString(const std::string& text, const Vector4&) {
    // Unlike the other components, w starts at 1.
    auto c = readN<float, 4>(text, {0, 0, 0, 1});
    return Vector4{c.v[0], c.v[1], c.v[2], c.v[3]};
}
Point2 fromString(const std::string& text, const Point2&) {
    auto c = readN<int32_t, 2>(text, {0, 0});
    return Point2{c.v[0], c.v[1]};
}
Point3 fromString(const std::string& text, const Point3&) {
    auto c = readN<int32_t, 3>(text, {0, 0, 0});
    return Point3{c.v[0], c.v[1], c.v[2]};
}
Point4 fromString(const std::string& text, const Point4&) {
    auto c = readN<int32_t, 4>(text, {0, 0, 0, 0});
    return Point4{c.v[0], c.v[1], c.v[2], c.v[3]};
}
Color4 fromString(const std::string& text, const Color4&) {
    // The components are read as 32-bit integers and then cut to their low eight bits, so 256
    // becomes 0 and -1 becomes 255.
    Point4 p = fromString(text, Point4());
    Color4 c;
    c.r = uint8_t(p.x), c.g = uint8_t(p.y), c.b = uint8_t(p.z), c.a = uint8_t(p.w);
    return c;
}

std::string toString(const Vector2& v) { return toString(v.x) + "," + toString(v.y); }
std::string toString(const Vector3& v) { return toString(v.x) + "," + toString(v.y) + "," + toString(v.z); }
std::string toString(const Vector4& v) {
    return toString(v.x) + "," + toString(v.y) + "," + toString(v.z) + "," + toString(v.w);
}
std::string toString(const Color4& c) {
    // to_string has no overload for uint8_t, so the component is promoted and printed as a number,
    // not as a character.
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

std::string toString16(int v) {
    char buf[16];
    // %x takes an unsigned value, so -1 prints as ffffffff. There is no 0x prefix, and eight
    // digits fit the buffer easily.
    int n = std::snprintf(buf, sizeof buf, "%x", static_cast<unsigned>(v));
    return std::string(buf, size_t(n));
}

}  // namespace AEL
