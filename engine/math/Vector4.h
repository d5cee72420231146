/*
 * Provides a four-float vector as a plain value type, header only and largely constexpr. The
 * fourth component counts like the others in lengths, dot products and comparisons, so a Vector3
 * brought in with w = 0 keeps its length. The named functions return new values, while Set,
 * Normalize, the compound operators and the mutable index change the vector in place. Lengths are
 * built on sqrMagnitude, and normalising or projecting onto a nearly zero vector gives zero
 * instead of dividing by it. Equality is tolerant, which makes it unsuitable for hashing or exact
 * change detection.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0f) {}
    // Vector3 converts both ways implicitly; w is dropped or set to 0.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    // The way to keep a chosen w, such as 1 for a point; the conversion from a bare Vector3 sets
    // it to 0.
    constexpr Vector4(const Vector3& v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}
    // Explicit in both directions, unlike Vector3, so a Vector2 must be converted by name.
    explicit constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    constexpr operator Vector3() const { return {x, y, z}; }
    explicit constexpr operator Vector2() const { return {x, y}; }

    static const Vector4 zero;
    static const Vector4 one;

    // An index other than 0, 1 or 2 selects w, so 3 is w and so is a number out of range.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // (3, 4, 0, 0) has length 5 and gives (0.6, 0.8, 0, 0). At a length of 1e-5 or less the result
    // is zero, so callers can't count on a unit vector.
    Vector4 normalized() const {
        float length = magnitude();
        return length > 1e-5f ? Vector4(x / length, y / length, z / length, w / length) : Vector4();
    }
    void Normalize() { *this = normalized(); }

    // Adding a vector to itself works, as each component is read before it is changed and the
    // others don't use it.
    constexpr Vector4& operator+=(const Vector4& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(const Vector4& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    // s is a copy, so v /= v.x divides all four components by the old x.
    constexpr Vector4& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    // Extrapolates outside 0 to 1: from 0 to 10 with t = 1.5 gives 15, where Lerp stops at 10.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // Works per component, so the result may equal neither input: (1, 5, 0, 0) and (3, 2, 0, 0)
    // give (1, 2, 0, 0).
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // A negative step moves away from the target: from 0 towards 10 on x with -3, s is -0.3 and
    // the result -3.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
        Vector4 delta(target.x - current.x, target.y - current.y, target.z - current.z, target.w - current.w);
        float sqrDistance = delta.sqrMagnitude();
        // The zero test prevents a division by zero below. The sign test is needed because
        // squaring loses the sign: a step of -3 would otherwise count as reaching a target 2 away.
        if (sqrDistance == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
            return target;
        float s = maxDistanceDelta / std::sqrt(sqrDistance);
        return {current.x + delta.x * s, current.y + delta.y * s, current.z + delta.z * s,
                current.w + delta.w * s};
    }
    static Vector4 Project(const Vector4& a, const Vector4& b) {
        float sqrLength = b.sqrMagnitude();
        // Compares the squared length, so it cuts off at a length of about 3e-8, far below the
        // limit in normalized().
        if (sqrLength < 1e-15f) return {};
        float s = Dot(a, b) / sqrLength;
        return {b.x * s, b.y * s, b.z * s, b.w * s};
    }
};

// Defined after the struct because Vector4 is still incomplete inside its own body; inline lets
// several source files include the header.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator*(const Vector4& v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, const Vector4& v) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator/(const Vector4& v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
// Equal means less than 1e-5 apart: a gap of 5e-6 squares to 2.5e-11 and passes, 2e-5 squares to
// 4e-10 and fails. The relation isn't transitive, and a vector holding NaN or infinity doesn't
// equal even itself.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}
