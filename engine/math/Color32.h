/*
 * Byte-per-channel colour that does its blending in float: Lerp widens both ends to Color,
 * interpolates there and rounds back once at the end.
 */
#pragma once

#include <cstdint>

#include "engine/math/Color.h"

// 8-bit RGBA; converts to and from Color implicitly (channels clamped).
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    constexpr Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static constexpr Color32 LerpUnclamped(const Color32& x, const Color32& y, float t) {
        return Color32(Color::LerpUnclamped(x, y, t));
    }
    static constexpr Color32 Lerp(const Color32& x, const Color32& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }

  private:
    // Clamping first keeps the cast within a byte's range. Adding 0.5 rounds to nearest: 0.5
    // becomes 127.5, then 128, while 1 becomes 255.5 and truncates to 255.
    static constexpr uint8_t ToByte(float channel) {
        return static_cast<uint8_t>(Mathf::Clamp01(channel) * 255.0f + 0.5f);
    }
};

constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(const Color32& x, const Color32& y) {
    return !(x == y);
}
