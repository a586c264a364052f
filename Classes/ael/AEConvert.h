#pragma once
// Text forms of values: fromString(text, def) reads, toString(value) writes.
//
// Numbers are read the way a classic-locale input string stream reads them:
// leading white space skipped, the longest numeric prefix taken, the rest of
// the text ignored. A text with no number gives 0; an integer out of range
// gives the nearest limit; an empty or all-blank text gives def. Compound
// values ("x,y", "r,g,b,a") take any single non-blank separator between
// components and stop at the first component that fails; the remaining
// components keep their starting values.
//
// Sections: scalar readers · compound readers · engine value types (any
// record with fields x,y[,z[,w]] / width,height / origin+size / r,g,b[,a]) ·
// writers.

#include <concepts>
#include <cstdint>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>

#include "AEValueTypes.h"

namespace AEL {

namespace detail {

// Outcome of reading one number from a cursor.
enum class NumRead { Empty, Ok, Fail };

struct NumCursor {
    const char* p;
    const char* end;
};

NumRead readSigned(NumCursor& c, long long lo, long long hi, long long& out);
NumRead readUnsigned(NumCursor& c, unsigned long long max, unsigned long long& out);
NumRead readFloat(NumCursor& c, float& out);
NumRead readDouble(NumCursor& c, double& out);
NumRead readLongDouble(NumCursor& c, long double& out);
// Skips white space and takes one character; false when the text is used up.
bool readSeparator(NumCursor& c);

inline NumRead readNum(NumCursor& c, float& v) { return readFloat(c, v); }
inline NumRead readNum(NumCursor& c, int32_t& v) {
    long long t = 0;
    NumRead r = readSigned(c, INT32_MIN, INT32_MAX, t);
    if (r != NumRead::Empty) v = static_cast<int32_t>(t);
    return r;
}

// Reads up to n components into v (which holds the starting values);
// returns how many were set.
template <class C>
int readComponents(const std::string& text, C* v, int n) {
    NumCursor c{text.data(), text.data() + text.size()};
    for (int i = 0; i < n; ++i) {
        if (i > 0 && !readSeparator(c)) return i;
        NumRead r = readNum(c, v[i]);
        if (r == NumRead::Empty) return i;
        if (r == NumRead::Fail) return i + 1;
    }
    return n;
}

std::string floatToString(double v);
std::string longDoubleToString(long double v);

template <class V> concept HasXY = requires(V v) { v.x; v.y; };
template <class V> concept HasZ = requires(V v) { v.z; };
template <class V> concept HasW = requires(V v) { v.w; };
template <class V> concept HasSize = requires(V v) { v.width; v.height; };
template <class V> concept HasRect = requires(V v) { v.origin.x; v.origin.y; v.size.width; v.size.height; };
template <class V> concept HasRGB = requires(V v) { v.r; v.g; v.b; };
template <class V> concept HasA = requires(V v) { v.a; };
template <class V> concept FloatVec = HasXY<V> && std::is_floating_point_v<decltype(V::x)>;
template <class V> concept ByteColor = HasRGB<V> && std::is_same_v<decltype(V::r), uint8_t>;
template <class V> concept FloatColor = HasRGB<V> && HasA<V> && std::is_floating_point_v<decltype(V::r)>;

}  // namespace detail

// ---- scalar readers --------------------------------------------------------

// Text: the text itself; def is not used.
inline std::string fromString(const std::string& text, const std::string& def) { return text; }
inline std::string fromString(const std::string& text, const char* def) { return text; }
// Flag: exactly "true"/"True" or "false"/"False"; anything else gives def.
bool fromString(const std::string& text, bool def);
// 8-bit values keep the low 8 bits of a 16-bit reading ("200" gives -56).
int8_t fromString(const std::string& text, int8_t def);
uint8_t fromString(const std::string& text, uint8_t def);
short fromString(const std::string& text, short def);
unsigned short fromString(const std::string& text, unsigned short def);
int fromString(const std::string& text, int def);
unsigned fromString(const std::string& text, unsigned def);
long fromString(const std::string& text, long def);
unsigned long fromString(const std::string& text, unsigned long def);
long long fromString(const std::string& text, long long def);
unsigned long long fromString(const std::string& text, unsigned long long def);
float fromString(const std::string& text, float def);
double fromString(const std::string& text, double def);
long double fromString(const std::string& text, long double def);

// ---- compound readers (starting values as in the records; def not used) ----

Vector2 fromString(const std::string& text, const Vector2& def);
Vector3 fromString(const std::string& text, const Vector3& def);
Vector4 fromString(const std::string& text, const Vector4& def);
Point2 fromString(const std::string& text, const Point2& def);
Point3 fromString(const std::string& text, const Point3& def);
Point4 fromString(const std::string& text, const Point4& def);
// "r,g,b,a", each the low 8 bits of an integer; missing components are 0.
Color4 fromString(const std::string& text, const Color4& def);

// ---- engine value types ----------------------------------------------------
// Float vectors, sizes, rectangles and float colours start from def; byte
// colours start from zeros.

template <class V>
    requires detail::FloatVec<V>
V fromString(const std::string& text, const V& def) {
    float c[4] = {float(def.x), float(def.y), 0, 0};
    int n = 2;
    if constexpr (detail::HasZ<V>) c[2] = float(def.z), n = 3;
    if constexpr (detail::HasW<V>) c[3] = float(def.w), n = 4;
    detail::readComponents(text, c, n);
    V v = def;
    v.x = c[0], v.y = c[1];
    if constexpr (detail::HasZ<V>) v.z = c[2];
    if constexpr (detail::HasW<V>) v.w = c[3];
    return v;
}

template <class V>
    requires(detail::HasSize<V> && !detail::HasRect<V> && !detail::HasXY<V>)
V fromString(const std::string& text, const V& def) {
    float c[2] = {float(def.width), float(def.height)};
    detail::readComponents(text, c, 2);
    V v = def;
    v.width = c[0], v.height = c[1];
    return v;
}

template <class V>
    requires detail::HasRect<V>
V fromString(const std::string& text, const V& def) {
    float c[4] = {float(def.origin.x), float(def.origin.y), float(def.size.width), float(def.size.height)};
    detail::readComponents(text, c, 4);
    V v = def;
    v.origin.x = c[0], v.origin.y = c[1], v.size.width = c[2], v.size.height = c[3];
    return v;
}

template <class V>
    requires detail::ByteColor<V>
V fromString(const std::string& text, const V&) {
    int32_t c[4] = {0, 0, 0, 0};
    detail::readComponents(text, c, detail::HasA<V> ? 4 : 3);
    V v{};
    v.r = uint8_t(c[0]), v.g = uint8_t(c[1]), v.b = uint8_t(c[2]);
    if constexpr (detail::HasA<V>) v.a = uint8_t(c[3]);
    return v;
}

template <class V>
    requires detail::FloatColor<V>
V fromString(const std::string& text, const V& def) {
    float c[4] = {float(def.r), float(def.g), float(def.b), float(def.a)};
    detail::readComponents(text, c, 4);
    V v = def;
    v.r = c[0], v.g = c[1], v.b = c[2], v.a = c[3];
    return v;
}

// ---- writers ---------------------------------------------------------------

std::string toString(const Vector2& v);
std::string toString(const Vector3& v);
std::string toString(const Vector4& v);
// "r,g,b,a" as decimal 0-255.
std::string toString(const Color4& c);

// Writes what a classic-locale output string stream writes with default
// flags: flags as "true"/"false", integers in plain decimal, floating-point
// in the shortest general form with 6 significant digits (1e+07, 1.5e-05),
// C strings as they are; engine float vectors as "x,y[,z[,w]]". Other
// pointers have no text form (an XML element pointer has its own overload).
template <class T>
    requires(!std::is_pointer_v<T> || std::is_convertible_v<T, const char*>)
std::string toString(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v ? "true" : "false";
    } else if constexpr (std::is_same_v<T, long double>) {
        return detail::longDoubleToString(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        return detail::floatToString(v);
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (sizeof(T) == 1) return std::to_string(int(v));
        else return std::to_string(v);
    } else if constexpr (std::is_convertible_v<const T&, const char*>) {
        const char* s = v;
        return s ? std::string(s) : std::string();
    } else if constexpr (std::is_convertible_v<const T&, std::string>) {
        return std::string(v);
    } else if constexpr (detail::FloatVec<T>) {
        std::string s = detail::floatToString(v.x) + "," + detail::floatToString(v.y);
        if constexpr (detail::HasZ<T>) s += "," + detail::floatToString(v.z);
        if constexpr (detail::HasW<T>) s += "," + detail::floatToString(v.w);
        return s;
    } else {
        std::ostringstream os;
        os.imbue(std::locale::classic());
        os << v;
        return os.str();
    }
}

// Lower-case hexadecimal without prefix or padding; negatives as their
// 32-bit two's complement (-1 gives "ffffffff").
std::string toString16(int v);

}  // namespace AEL
