/*
 * Float colour value type with component-wise arithmetic, interpolation and conversions to and
 * from Vector4 and HSV. The arithmetic operators treat alpha like the other channels and never
 * clamp, so results may leave 0..1 until a caller limits them. Nearly everything is constexpr; the
 * curve and HSV conversions are the exceptions.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

// Linear RGBA, each channel nominally 0..1 (HDR values above 1 are allowed).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a default Color equals black, not clear.
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    // Both Vector4 conversions are explicit, so a vector is not taken for a colour by accident.
    explicit constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    // Color is still incomplete here, so the constants can only be declared; their constexpr
    // definitions follow the struct.
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color white;
    static const Color black;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // An index other than 0, 1 or 2 gives alpha; there is no range check.
    constexpr float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    constexpr float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // Perceived brightness.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out, so a black opaque colour gives 0.
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    Color linear() const;
    Color gamma() const;

    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Clamping t keeps the result between x and y; LerpUnclamped extrapolates instead.
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    // Hue, saturation and value all in 0..1.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    // Alpha is 1. Without hdr the result is clamped to 0..1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// A warm yellow that reads better on screen than pure (1, 1, 0).
inline constexpr Color Color::yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// Alpha is summed too: red + green has alpha 2.
constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Scales alpha as well, so white * 0.5f is half transparent, not just darker.
constexpr Color operator*(const Color& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, const Color& c) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator/(const Color& c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
// The sum is complete before x is assigned, so x += x works.
constexpr Color& operator+=(Color& x, const Color& y) {
    return x = x + y;
}
constexpr Color& operator*=(Color& x, const Color& y) {
    return x = x * y;
}
constexpr Color& operator*=(Color& x, float s) {
    return x = x * s;
}
constexpr bool operator==(const Color& x, const Color& y) {
    // Equality goes through Vector4, so whatever its operator== accepts as equal applies to
    // colours too.
    return static_cast<Vector4>(x) == static_cast<Vector4>(y);
}
constexpr bool operator!=(const Color& x, const Color& y) {
    return !(x == y);
}
