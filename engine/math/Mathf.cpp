/*
 * Holds the larger scalar routines: damped smoothing, gradient noise, power-of-two rounding and
 * the sRGB curve. Smoothing keeps its velocity in the caller's variable, while the default time
 * step comes from a replaceable function pointer shared by the process. Noise reads a permutation
 * table that is built once and then stays constant.
 */
#include "engine/math/Mathf.h"

#include <array>
#include <cstdint>

namespace {

float FallbackDeltaTime() {
    return 1.0f / 60.0f;
}

Mathf::DeltaTimeSource deltaTimeSource = &FallbackDeltaTime;

// Lattice permutation, shuffled once from a fixed seed so noise is the same on
// every run and every machine.
std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> base{};
    for (int i = 0; i < 256; ++i) base[i] = static_cast<uint8_t>(i);
    uint32_t seed = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
        // The low bits of this kind of generator repeat quickly, so the index is taken from the
        // bits above the lowest eight.
        seed = seed * 1664525u + 1013904223u;
        int j = static_cast<int>((seed >> 8) % static_cast<uint32_t>(i + 1));
        std::swap(base[i], base[j]);
    }
    std::array<uint8_t, 512> table{};
    // Stored twice so PerlinNoise can add offsets without wrapping: the largest index is 255 + 255
    // + 1 = 511.
    for (int i = 0; i < 512; ++i) table[i] = base[i & 255];
    return table;
}

const std::array<uint8_t, 512> permutation = MakePermutation();

// Eight unit gradients, 45 degrees apart.
float Gradient(int hash, float x, float y) {
    constexpr float d = 0.70710678f;
    switch (hash & 7) {
        case 0:
            return x;
        case 1:
            return -x;
        case 2:
            return y;
        case 3:
            return -y;
        case 4:
            return d * (x + y);
        case 5:
            return d * (x - y);
        case 6:
            return d * (-x + y);
        default:
            return d * (-x - y);
    }
}

// Its slope and curvature are zero at 0 and 1, so neighbouring noise cells join smoothly.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

}  // namespace

void Mathf::SetFrameDeltaTimeSource(DeltaTimeSource source) {
    // Null restores the 60 Hz fallback, so the pointer can always be called.
    deltaTimeSource = source ? source : &FallbackDeltaTime;
}

float Mathf::frameDeltaTime() {
    return deltaTimeSource();
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Written as a negation so NaN also returns here. Velocity is left untouched, which preserves
    // the motion across a paused frame.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the target closer: with maxSpeed 5 and smoothTime 0.1 the spring
    // sees a target at most 0.5 away.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has passed the real target: above it when rising, at or below it when
    // falling. Landing exactly and dropping the velocity prevents oscillation.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Moves the target to the equivalent angle nearest current: 350 towards 10 aims at 370. The
    // result is therefore not wrapped to 0..360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::PerlinNoise(float x, float y) {
    float fx = std::floor(x);
    float fy = std::floor(y);
    // Wrap in 64-bit so huge coordinates do not overflow the cast.
    int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
    int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    x -= fx;
    y -= fy;
    float u = Fade(x);
    float v = Fade(y);
    const auto& p = permutation;
    int aa = p[p[xi] + yi];
    int ab = p[p[xi] + yi + 1];
    int ba = p[p[xi + 1] + yi];
    int bb = p[p[xi + 1] + yi + 1];
    float bottom = LerpUnclamped(Gradient(aa, x, y), Gradient(ba, x - 1.0f, y), u);
    float top = LerpUnclamped(Gradient(ab, x, y - 1.0f), Gradient(bb, x - 1.0f, y - 1.0f), u);
    float n = LerpUnclamped(bottom, top, v);
    // Unit gradients in 2D peak at sqrt(1/2); stretch that to the full 0..1.
    return Clamp01(0.5f + n * 0.70710678f);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    int next = NextPowerOfTwo(value);
    int previous = next >> 1;
    // Ties go up: 6 is 2 away from both 4 and 8 and gives 8.
    return (value - previous) < (next - value) ? previous : next;
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 1) return 1;
    // The next power, 2^31, does not fit in an int, so larger inputs get 2^30, which is below
    // them.
    if (value > (1 << 30)) return 1 << 30;
    // Subtracting 1 first keeps exact powers unchanged. The shifts then fill every bit below the
    // top one: 100 becomes 99, then 127, and returns 128.
    uint32_t v = static_cast<uint32_t>(value) - 1;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1);
}

float Mathf::GammaToLinearSpace(float value) {
    // Negative input also takes this linear part, which keeps a negative base out of pow.
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}
