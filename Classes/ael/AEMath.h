#pragma once
// Geometry and interpolation helpers on Vector3 (angles in radians unless
// named otherwise).

#include "AEValueTypes.h"

namespace AEL {

constexpr float kPi = 3.1415927f;

struct Matrix4 {
    float m[16] = {};  // storage order m0 ... m15
};

// Mirror image of p in the line through a and b; with a == b the line is
// the point a, and the result is 2a - p.
Vector3 getLineReflectPos(const Vector3& a, const Vector3& b, const Vector3& p);
// Foot of the perpendicular from p to that line (a when a == b).
Vector3 getLineReflectPosCross(const Vector3& a, const Vector3& b, const Vector3& p);
// Distance from p to the line through a and b (to a when a == b).
float calcDistLine2Point(const Vector3& a, const Vector3& b, const Vector3& p);
// Coordinates of v in the basis x, y, z (Cramer's rule); zeros when the
// axes are dependent.
Vector3 movePointFromAxis(const Vector3& x, const Vector3& y, const Vector3& z, const Vector3& v);
// Left-handed perspective projection into m.
void makePerspectiveMatrixFovLH(Matrix4& m, float fovY, float aspect, float zNear, float zFar);

inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline bool lerp(bool a, bool b, float t) { return t >= 1 ? b : a; }
inline float toRaian(float degrees) { return degrees / 180 * kPi; }
inline float toDegree(float radians) { return radians / kPi * 180; }

}  // namespace AEL
