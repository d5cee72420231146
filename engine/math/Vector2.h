/*
 * Defines the 2D float vector, its arithmetic and its named constants, mostly inline so that they
 * can be used in constant expressions. The members that call std::sqrt, directly or through
 * magnitude(), are not constexpr. The free operators come after the struct, so member bodies spell
 * out their arithmetic by component. The longer algorithms are just declared here.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    // Declared here and defined below the struct, because a constexpr object needs its type to be
    // complete.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    // Any index other than 0 selects y; there is no range check.
    constexpr float operator[](int i) const { return i == 0 ? x : y; }
    constexpr float& operator[](int i) { return i == 0 ? x : y; }

    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    // Cheaper than magnitude() and enough for comparing lengths, provided that the other side is
    // squared too.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Below this length a vector has no usable direction and normalises to zero.
    static constexpr float kNormalizeEpsilon = 1e-5f;
    Vector2 normalized() const {
        float length = magnitude();
        // (3, 4) has length 5 and becomes (0.6, 0.8). The check also keeps a zero vector from
        // dividing by zero.
        return length > kNormalizeEpsilon ? Vector2(x / length, y / length) : Vector2();
    }
    void Normalize() { *this = normalized(); }

    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    // Subtracts by component because the free operator- is not declared yet at this point.
    static float Distance(const Vector2& a, const Vector2& b) {
        return Vector2(a.x - b.x, a.y - b.y).magnitude();
    }
    // t outside 0..1 extrapolates: from 2 to 10 with t = 1.5 gives 14.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Clamping t keeps the result on the segment between a and b.
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // A quarter turn counter-clockwise with the length kept: right (1, 0) becomes up (0, 1).
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // Unsigned angle in degrees.
    static float Angle(const Vector2& from, const Vector2& to);
    // Positive when `to` is counter-clockwise from `from`.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // currentVelocity carries the motion from one call to the next, so keep one variable per
    // smoothed value and pass it back unchanged. The default deltaTime is evaluated afresh at each
    // call.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed = Mathf::Infinity,
                              float deltaTime = Mathf::frameDeltaTime());
};

// inline lets each source file that includes this header share one definition.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(const Vector2& v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, const Vector2& v) {
    return {v.x * s, v.y * s};
}
// There is no zero check: dividing by 0 yields infinities or NaN.
constexpr Vector2 operator/(const Vector2& v, float s) {
    return {v.x / s, v.y / s};
}
// Equal when closer than 1e-5, so values that went through a little arithmetic still match.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    // Compares squared lengths, 1e-10 being 1e-5 squared, to avoid a root. The relation is not
    // transitive, so it does not suit hash keys or deduplication.
    return (a - b).sqrMagnitude() < 1e-10f;
}
// Derived from ==, so both share one tolerance; a NaN component makes the vectors unequal.
constexpr bool operator!=(const Vector2& a, const Vector2& b) {
    return !(a == b);
}
