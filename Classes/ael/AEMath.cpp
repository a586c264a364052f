/*
 * Vector geometry in which the mirror image and the distance both start from the foot of the
 * perpendicular, and so share its handling of a == b. The change of basis and the projection
 * matrix stand alone.
 */
#include "AEMath.h"

#include <cmath>

namespace AEL {

namespace {

Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 operator*(const Vector3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
float dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector3 cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

Vector3 getLineReflectPosCross(const Vector3& a, const Vector3& b, const Vector3& p) {
    Vector3 d = b - a;
    float dd = dot(d, d);
    if (dd == 0) return a;
    // For a = (0,0,0), b = (2,0,0), p = (1,3,0) the factor is 2 / 4: foot (1,0,0), mirror image
    // (1,-3,0), distance 3.
    return a + d * (dot(p - a, d) / dd);
}

Vector3 getLineReflectPos(const Vector3& a, const Vector3& b, const Vector3& p) {
    Vector3 q = getLineReflectPosCross(a, b, p);
    return q * 2 - p;
}

float calcDistLine2Point(const Vector3& a, const Vector3& b, const Vector3& p) {
    Vector3 off = p - getLineReflectPosCross(a, b, p);
    return std::sqrt(dot(off, off));
}

Vector3 movePointFromAxis(const Vector3& x, const Vector3& y, const Vector3& z, const Vector3& v) {
    float det = dot(x, cross(y, z));
    if (det == 0) return Vector3{};
    return {dot(v, cross(y, z)) / det, dot(v, cross(z, x)) / det, dot(v, cross(x, y)) / det};
}

void makePerspectiveMatrixFovLH(Matrix4& m, float fovY, float aspect, float zNear, float zFar) {
    // Equals the cotangent of fovY / 2; an angle of kPi / 2 gives about 1.
    float s = -std::tan(fovY / 2 + kPi / 2);
    m = Matrix4{};
    m.m[0] = s / aspect;
    m.m[5] = s;
    m.m[10] = zFar / (zFar - zNear);
    // Together with m[10] this takes depth zNear to 0 and zFar to zFar, which is 1 after dividing
    // by the w that m[14] takes from z.
    m.m[11] = -zNear * zFar / (zFar - zNear);
    m.m[14] = 1;
}

}  // namespace AEL
