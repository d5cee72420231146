/*
 * Builds every kind of random value from one 128-bit state shared by the whole program. NextBits
 * advances that state one step and the other draws all reduce to it, so an extra draw of any kind
 * shifts the results of later ones. InitState and SetState replace the state, while state()
 * returns a copy that SetState can restore.
 */
#include "engine/math/Random.h"

#include <cmath>
#include <random>

namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Random::State StateFromSeed(uint64_t seed) {
    Random::State state;
    for (int i = 0; i < 4; i += 2) {
        uint64_t v = SplitMix(seed);
        state.s[i] = static_cast<uint32_t>(v);
        state.s[i + 1] = static_cast<uint32_t>(v >> 32);
    }
    // xoshiro must never be all zeros.
    if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) state.s[0] = 1;
    return state;
}

Random::State& Generator() {
    // Built on first use, so static initialisers elsewhere can already draw from it.
    static Random::State state =
        StateFromSeed((uint64_t(std::random_device{}()) << 32) ^ std::random_device{}());
    return state;
}

// k must be 1 to 31: k = 0 would shift by 32, which is undefined.
uint32_t RotateLeft(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::InitState(int seed) {
    // Going through uint32_t stops sign extension: -1 seeds with 0xFFFFFFFF, not with 64 one bits.
    Generator() = StateFromSeed(static_cast<uint32_t>(seed));
}

Random::State Random::state() {
    return Generator();
}

void Random::SetState(const State& state) {
    Generator() = state;
    // NextBits maps an all-zero state, such as a default State, to itself and would return 0 for
    // ever.
    if ((state.s[0] | state.s[1] | state.s[2] | state.s[3]) == 0) Generator().s[0] = 1;
}

uint32_t Random::NextBits() {
    uint32_t* s = Generator().s;
    uint32_t result = RotateLeft(s[1] * 5u, 7) * 9u;
    // Taken before s[1] changes below.
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Even INT_MAX - INT_MIN, 4294967295, fits once it is computed in 64 bits.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift with rejection of the short tail: no modulo bias.
    uint64_t product = uint64_t(NextBits()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        // Equals 2^32 mod span. For span 5 it is 1, so just low == 0 is redrawn.
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = uint64_t(NextBits()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(minInclusive + static_cast<int64_t>(product >> 32));
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(NextBits() >> 8) * (1.0f / 16777215.0f);
}

float Random::Range(float a, float b) {
    float t = value();
    float result = a + (b - a) * t;
    // Rounding can carry the sum slightly past an end.
    return Mathf::Clamp(result, Mathf::Min(a, b), Mathf::Max(a, b));
}

Vector3 Random::insideUnitSphere() {
    while (true) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Rejecting the cube's corners keeps the density even; about 52% of tries pass, so the
        // number of draws varies.
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector2 Random::insideUnitCircle() {
    while (true) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    // Equal slices of z cover equal areas of a sphere, so the poles are not crowded.
    float z = Range(-1.0f, 1.0f);
    float angle = Range(0.0f, 2.0f * Mathf::PI);
    float radius = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Quaternion Random::rotation() {
    // Uniform over the sphere of unit quaternions.
    float u1 = value();
    float u2 = Range(0.0f, 2.0f * Mathf::PI);
    float u3 = Range(0.0f, 2.0f * Mathf::PI);
    float a = std::sqrt(1.0f - u1);
    float b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)).normalized();
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
    // One draw per channel, even when its min equals its max, so fixing one channel leaves the
    // others' draws unchanged.
    float h = Mathf::Lerp(hueMin, hueMax, value());
    float s = Mathf::Lerp(saturationMin, saturationMax, value());
    float v = Mathf::Lerp(valueMin, valueMax, value());
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return c;
}
