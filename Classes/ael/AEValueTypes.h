#pragma once
// The library's own value records: plain public fields, no behaviour. Their
// text forms live in AEConvert.h.

#include <cstdint>

namespace AEL {

struct Vector2 { float x = 0, y = 0; };
struct Vector3 { float x = 0, y = 0, z = 0; };
struct Vector4 { float x = 0, y = 0, z = 0, w = 1; };
struct Point2 { int32_t x = 0, y = 0; };
struct Point3 { int32_t x = 0, y = 0, z = 0; };
struct Point4 { int32_t x = 0, y = 0, z = 0, w = 0; };

// Memory order blue, green, red, alpha: the same bytes as one little-endian
// 32-bit value 0xAARRGGBB.
struct Color4 {
    uint8_t b = 0, g = 0, r = 0, a = 0;
    uint32_t argb() const { return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b; }
};

inline bool operator==(const Vector2& l, const Vector2& r) { return l.x == r.x && l.y == r.y; }
inline bool operator==(const Vector3& l, const Vector3& r) { return l.x == r.x && l.y == r.y && l.z == r.z; }
inline bool operator==(const Vector4& l, const Vector4& r) {
    return l.x == r.x && l.y == r.y && l.z == r.z && l.w == r.w;
}
inline bool operator==(const Point2& l, const Point2& r) { return l.x == r.x && l.y == r.y; }
inline bool operator==(const Point3& l, const Point3& r) { return l.x == r.x && l.y == r.y && l.z == r.z; }
inline bool operator==(const Point4& l, const Point4& r) {
    return l.x == r.x && l.y == r.y && l.z == r.z && l.w == r.w;
}
inline bool operator==(const Color4& l, const Color4& r) { return l.argb() == r.argb(); }

}  // namespace AEL
