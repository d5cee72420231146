/*
 * Converts between quaternions and Euler angles, angle and axis, or direction vectors, and blends
 * or measures rotations. LookRotation builds an orthonormal basis and hands it to FromBasis,
 * falling back to FromToRotation when up gives no usable right axis. The blends make both inputs
 * agree in sign first, because q and -q are the same rotation, and renormalise at the end.
 * Degenerate input such as a zero vector or a zero quaternion yields the identity instead of a
 * division by zero.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

// Maps any finite angle into 0 up to but not including 360, so -10 becomes 350.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    // A tiny negative such as -1e-9 becomes just under 360 in double but rounds to 360.0f, so the
    // upper end is folded to 0 after the cast.
    return result >= 360.0f ? 0.0f : result;
}

// Builds the quaternion of an orthonormal basis given as matrix columns.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    // Named row then column, so the three basis vectors stand as columns.
    float m00 = right.x, m01 = up.x, m02 = forward.x;
    float m10 = right.y, m11 = up.y, m12 = forward.y;
    float m20 = right.z, m21 = up.z, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // For a rotation the trace is 4w² - 1, so a positive trace means w is large enough to divide
    // by. Otherwise the largest diagonal entry picks the largest of x, y and z, which keeps s well
    // away from zero. Half a turn about Y has diagonal -1, 1, -1: the m11 branch gets s = 4, y = 1
    // and w = 0.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    // Removes the small length error left by a basis that is only orthonormal to float precision.
    return q.normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Quaternions carry half the turn angle. Euler(0, 90, 0) uses 45 degrees and gives y = w =
    // 0.7071.
    double hx = x * kDegToRad * 0.5, hy = y * kDegToRad * 0.5, hz = z * kDegToRad * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qY * qX * qZ, expanded.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // The rotation matrix entries needed for R = Ry * Rx * Rz.
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // This entry is -sin X, while m02 and m22 are sin Y and cos Y, each times cos X.
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    // A square root is never negative, so X comes out between -90 and 90 before wrapping. A
    // steeper pitch returns as an equivalent triple: Euler(100, 0, 0) reads back as (80, 180,
    // 180).
    double cosX = std::sqrt(m02 * m02 + m22 * m22);
    double ex = std::atan2(-m12, cosX);
    double ey, ez;
    // Near the poles cos X fades to 0, and atan2 on the remaining entries would return angles made
    // of rounding noise.
    if (cosX > 1e-4) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis, so
        // give it all to Y.
        double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        double m20 = 2.0 * (qx * qz - qw * qy);
        // With Z fixed at 0, m00 is cos Y and m20 is -sin Y, and neither fades at the pole.
        // Euler(90, 10, 40) therefore reads back with Y = 10 - 40, wrapped to 330.
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    return {WrapDegrees(ex * kRadToDeg), WrapDegrees(ey * kRadToDeg), WrapDegrees(ez * kRadToDeg)};
}

Quaternion Quaternion::normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-12f) return identity;
    return {x / length, y / length, z / length, w / length};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    Quaternion q = normalized();
    // Picks the sign with w >= 0, which limits the angle to 0..180. A 270 degree turn about up is
    // reported as 90 degrees about down.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    // The sine of the half angle. Rounding can push w * w just above 1, and Max keeps the square
    // root from returning NaN.
    float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    angle = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // With almost no turn the vector part is too short to give a direction, so a fixed axis is
    // reported.
    if (s < 1e-6f) {
        axis = Vector3::right;
        angle = 0.0f;
        return;
    }
    axis = Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
    // The axis may have any length: (0, 3, 4) is used as (0, 0.6, 0.8).
    Vector3 unit = axis.normalized();
    if (unit == Vector3::zero) return identity;
    double half = angle * kDegToRad * 0.5;
    float s = static_cast<float>(std::sin(half));
    return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero) return identity;
    // In the left-handed frame up x forward points right: (0, 1, 0) x (0, 0, 1) = (1, 0, 0). A
    // zero up also gives a zero product and takes the fallback below.
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Up is parallel to forward: turn the plain forward onto f instead.
        return FromToRotation(Vector3::forward, f);
    }
    r.Normalize();
    // Both f and r are unit length and perpendicular, so u needs no normalising. It replaces the
    // caller's up, which may lean towards forward.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    float d = Vector3::Dot(a, b);
    // For opposite vectors the cross product and 1 + d both approach 0, leaving nothing reliable
    // to normalise.
    if (d < -0.999999f) {
        // Half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        // When `from` lies along the X axis the first cross product vanishes, but up is then
        // perpendicular to it.
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos of the full angle; normalising turns these
    // into the sine and cosine of the half angle. At 90 degrees (1, 1) becomes (0.7071, 0.7071).
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosine = Dot(a, b);
    // Negating one end keeps its rotation but makes the blend follow the shorter arc.
    if (cosine < 0.0f) {
        cosine = -cosine;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa, wb;
    // For turns under about 3.6 degrees the sine is close to 0 as a divisor, and linear weights
    // are practically the same.
    if (cosine > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        // This is half the angle between the rotations. From 10 to 110 degrees about Y it is 50,
        // and t = 0.5 gives both weights sin(25) / sin(50) = 0.552.
        float theta = std::acos(cosine);
        float sine = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sine;
        wb = std::sin(t * theta) / sine;
    }
    return Quaternion(a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb,
                      a.w * wa + end.w * wb)
        .normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // The sign goes into the weight of b, which has the same effect as negating b. Unlike Slerp,
    // the turning speed varies along the way.
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    float wa = 1.0f - t;
    float wb = t * sign;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
        .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Avoids dividing by zero, and snaps onto `to` once Angle can no longer tell the two apart.
    if (angle == 0.0f) return to;
    // The step becomes a fraction of the whole turn, capped so that it cannot overshoot. From 10
    // to 110 degrees with a limit of 30, t is 0.3 and the result is 40.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float d = Mathf::Min(Mathf::Abs(Dot(a.normalized(), b.normalized())), 1.0f);
    // Close to 1, acos magnifies float rounding into visible angles, so differences below about
    // 0.16 degrees are reported as exactly 0.
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float sqrLength = Dot(q, q);
    if (sqrLength < 1e-20f) return identity;
    // Dividing the conjugate by the squared length gives a true inverse even when q is not unit
    // length.
    return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}
