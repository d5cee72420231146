/*
 * Builds, inverts and takes apart the transforms used to place objects and project them. TRS is
 * the common builder: Translate, Rotate, Scale and LookAt fill in neutral arguments and call it,
 * while Perspective and Ortho write their entries directly. Both determinant and inverse run on
 * one cofactor pass done in double. In the other direction, rotation and lossyScale read the basis
 * columns back out of a finished matrix. Nothing here keeps state between calls.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    Vector4 r = *this * Vector4(p, 1.0f);
    // With w at 0 there is no finite point to divide down to, so x, y and z are returned
    // undivided. A Perspective matrix gives this for a point at view z = 0.
    if (r.w == 0.0f) return {r.x, r.y, r.z};
    float invW = 1.0f / r.w;
    return {r.x * invW, r.y * invW, r.z * invW};
}

namespace {

// Cofactor expansion in double: cheap enough and keeps TRS round trips tight.
struct Cofactors {
    // The adjugate, in the same column-major order as Matrix4x4::m and not yet divided by det.
    double inv[16];
    double det;
};

Cofactors ComputeCofactors(const float* f) {
    double a[16];
    for (int i = 0; i < 16; ++i) a[i] = f[i];
    Cofactors c{};
    double* inv = c.inv;
    // inv[0], inv[4], inv[8] and inv[12] form row 0 of the adjugate. The determinant below depends
    // on these four, so they must be filled before it.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Column 0 of the input times row 0 of the adjugate gives the determinant without expanding
    // any further minors.
    c.det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    return c;
}

}  // namespace

float Matrix4x4::determinant() const {
    return static_cast<float>(ComputeCofactors(m).det);
}

Matrix4x4 Matrix4x4::inverse() const {
    Cofactors c = ComputeCofactors(m);
    // Only an exact zero counts as singular, so a nearly flat matrix is still inverted and can
    // give very large entries. The isfinite test also sends NaN and infinite determinants to the
    // zero matrix.
    if (c.det == 0.0 || !std::isfinite(c.det)) return zero;
    double invDet = 1.0 / c.det;
    Matrix4x4 r;
    // The product is formed in double and narrowed once, so each entry is rounded to float a
    // single time.
    for (int i = 0; i < 16; ++i) r.m[i] = static_cast<float>(c.inv[i] * invDet);
    return r;
}

bool Matrix4x4::isIdentity() const {
    // Exact comparison with no tolerance: a matrix times its computed inverse can miss by one
    // rounding step and return false.
    return *this == identity;
}

Vector3 Matrix4x4::lossyScale() const {
    // TRS stores the rotated, scaled axes as columns, and rotation keeps length. With scale (2, 3,
    // 4) the first column is q * (2, 0, 0), whose length is 2 again.
    return {Vector3(m[0], m[1], m[2]).magnitude(), Vector3(m[4], m[5], m[6]).magnitude(),
            Vector3(m[8], m[9], m[10]).magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    // Only the Z and Y columns are used. LookRotation derives the right axis from them, so the X
    // column, mirrored or not, has no effect on the result.
    Vector3 forward = Vector3(m[8], m[9], m[10]).normalized();
    Vector3 up = Vector3(m[4], m[5], m[6]).normalized();
    return Quaternion::LookRotation(forward, up);
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Rotating a vector by a quaternion that is not unit length would also distort it, and that
    // would leak into the scale.
    Quaternion q = rotation.normalized();
    // Each column is the image of one scaled axis, which is why scale acts before rotation.
    Vector3 right = q * Vector3(scale.x, 0.0f, 0.0f);
    Vector3 up = q * Vector3(0.0f, scale.y, 0.0f);
    Vector3 forward = q * Vector3(0.0f, 0.0f, scale.z);
    // The w values make the bottom row 0, 0, 0, 1, so w stays 1 for points and MultiplyPoint3x4
    // agrees with MultiplyPoint.
    return {Vector4(right, 0.0f), Vector4(up, 0.0f), Vector4(forward, 0.0f), Vector4(position, 1.0f)};
}

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    return TRS(offset, Quaternion::identity, Vector3::one);
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    return TRS(Vector3::zero, rotation, Vector3::one);
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    return TRS(Vector3::zero, Quaternion::identity, scale);
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // Cotangent of half the vertical angle: 60 degrees gives 1 / tan(30) = 1.732. The aspect and
    // the depth range are divisors below, so neither may be zero.
    float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    float depth = zFar - zNear;
    // Starts from all zeros, not identity: element (3, 3) has to stay 0 for clip w to equal view z
    // alone.
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // At z = zNear these two entries sum to -zNear, and dividing by w = zNear gives -1. At z =
    // zFar they sum to zFar, which gives +1.
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = -2.0f * zFar * zNear / depth;
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    // Identity keeps the bottom row at 0, 0, 0, 1, so w stays 1 and depth remains linear.
    Matrix4x4 r = identity;
    // Each axis is scaled to a width of 2 and then shifted to centre on 0. With left = 0 and right
    // = 8 the scale is 0.25 and the offset -1, so 0 maps to -1 and 8 to +1.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    // When `to` equals `from` the forward is zero and LookRotation supplies the identity, leaving
    // a plain translation.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}
