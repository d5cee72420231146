/*
 * Defines the 3D float vector, its conversions to and from Vector2, its constants and its
 * arithmetic. Short operations are inline and constexpr where no square root is needed; longer
 * ones are declared here and work through the same Dot, Cross and normalized building blocks.
 * Lengths at or below kNormalizeEpsilon normalise to zero instead of failing, so callers that need
 * a real direction must check for zero. Comparison with == is tolerant, which also applies to
 * tests against the constants.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

// World axes: X right, Y up, Z forward (left-handed).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}
    // Both directions convert implicitly; z is dropped or set to 0.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
    // Both conversions live in this class, so Vector2 does not need the full Vector3 type. Passing
    // a Vector3 to a Vector2 parameter compiles without a cast.
    constexpr operator Vector2() const { return {x, y}; }

    // Defined after the struct, where Vector3 is complete and can be constexpr.
    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;

    // Index 0 is x and 1 is y; any other value, even a negative one, reads z.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    // Squares overflow to infinity for components near 1e19 and above, and magnitude() inherits
    // that.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Below this length a vector has no usable direction and normalises to zero.
    static constexpr float kNormalizeEpsilon = 1e-5f;
    Vector3 normalized() const {
        float length = magnitude();
        // The threshold is absolute, so a tiny but exact direction such as (1e-6, 0, 0) also
        // becomes zero; scale such vectors up first.
        return length > kNormalizeEpsilon ? Vector3(x / length, y / length, z / length) : Vector3();
    }
    // Changes this vector in place, whereas the static overload that takes a vector returns a
    // copy.
    void Normalize() { *this = normalized(); }

    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Divides each component by s without a zero check, so s = 0 leaves infinities or NaN behind.
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    // For unit vectors this is the cosine of the angle between them: 1 when aligned, 0 when
    // perpendicular, -1 when opposite.
    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Same formula as in a right-handed frame; in ours Cross(forward, right) = up.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        // Swapping a and b flips the sign, and parallel inputs give zero. The length is the area
        // of the parallelogram they span.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) {
        // Built by component, as the free operator- is declared further down.
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    // Moves along the straight chord, so directions blended this way shorten in the middle:
    // halfway from right to up has length 0.71. Slerp avoids that.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // t below 0 gives a, and t above 1 gives b up to rounding.
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // A step no shorter than the remaining distance returns target itself, so repeated calls with
    // a positive step can arrive exactly.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Takes the smaller value on each axis separately; together with Max it can grow a bounding
    // box point by point.
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // The part of v that lies along onNormal, of whatever nonzero length.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    // The rest of v after Project is taken away, so the two results add up to v apart from
    // rounding.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    // Unsigned angle in degrees, 0..180.
    static float Angle(const Vector3& from, const Vector3& to);
    // Positive when turning from `from` to `to` is clockwise seen from the tip
    // of `axis` looking down it (the same sense as a positive Euler angle).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // currentVelocity is both input and output: keep it between calls, one per smoothed value, or
    // the motion restarts each frame.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed = Mathf::Infinity,
                              float deltaTime = Mathf::frameDeltaTime());
    // Spherical interpolation of direction, linear of length.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    // t outside 0..1 keeps turning along the same arc and extrapolates the length, which can turn
    // negative and flip the result.
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Turns current towards target by at most maxRadiansDelta and changes its
    // length by at most maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // normal has priority: it keeps its direction if it has one, and tangent is bent to fit it.
    // Both arguments are overwritten with unit vectors.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
    // Priority runs in parameter order, so binormal is adjusted to the other two.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal);
};

// constexpr gives constant initialisation, so static objects in any source file can use these
// without depending on start-up order.
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3 operator*(const Vector3& v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
// Mirrors the operator above so that a scalar may stand on either side.
constexpr Vector3 operator*(float s, const Vector3& v) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator/(const Vector3& v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}
// Equal when closer than 1e-5, so values that went through a little arithmetic still match.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    // The tolerance is absolute: vectors with tiny components all match zero, while at large
    // coordinates one float step can already exceed it.
    return (a - b).sqrMagnitude() < 1e-10f;
}
// Negates == so that the two can never disagree.
constexpr bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}
