#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>
#include <type_traits>

// Scalar helpers shared by the whole engine and the game. Everything works in
// float and in degrees unless a name says otherwise.
class Mathf {
  public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Smallest positive float, so comparisons against it mean "not exactly zero".
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    // Mixed or double arguments (Abs(0.5)) resolve here instead of being ambiguous.
    template <class T>
    requires std::is_arithmetic_v<T>
    static constexpr float Abs(T v) { return Abs(static_cast<float>(v)); }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    template <class A, class B>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
    static constexpr float Min(A a, B b) { return Min(static_cast<float>(a), static_cast<float>(b)); }
    static constexpr float Min(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        float best = *values.begin();
        for (float v : values) best = v < best ? v : best;
        return best;
    }
    static constexpr int Min(std::initializer_list<int> values) {
        if (values.size() == 0) return 0;
        int best = *values.begin();
        for (int v : values) best = v < best ? v : best;
        return best;
    }

    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    template <class A, class B>
    requires std::is_arithmetic_v<A> && std::is_arithmetic_v<B>
    static constexpr float Max(A a, B b) { return Max(static_cast<float>(a), static_cast<float>(b)); }
    static constexpr float Max(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        float best = *values.begin();
        for (float v : values) best = v > best ? v : best;
        return best;
    }
    static constexpr int Max(std::initializer_list<int> values) {
        if (values.size() == 0) return 0;
        int best = *values.begin();
        for (int v : values) best = v > best ? v : best;
        return best;
    }

    // Halves go to the even neighbour (the default rounding mode), so 2.5 -> 2.
    static float Round(float f) { return std::nearbyint(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static float Floor(float f) { return std::floor(f); }
    static int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }

    // Zero counts as positive.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // The order of the tests is part of the contract: with min > max a value
    // below min gives min, otherwise one above max gives max.
    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    template <class V, class L, class H>
    requires std::is_arithmetic_v<V> && std::is_arithmetic_v<L> && std::is_arithmetic_v<H>
    static constexpr float Clamp(V value, L min, H max) {
        return Clamp(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Interpolates along the shorter way round the circle.
    static float LerpAngle(float a, float b, float t) {
        float delta = Repeat(b - a, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return a + delta * Clamp01(t);
    }
    static constexpr float InverseLerp(float a, float b, float value) {
        if (a == b) return 0.0f;
        return Clamp01((value - a) / (b - a));
    }
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // The frame time used when a smoothing call leaves out deltaTime. The core
    // points this at Time::deltaTime; until then a 60 Hz step is assumed.
    using DeltaTimeSource = float (*)();
    static void SetFrameDeltaTimeSource(DeltaTimeSource source);
    static float frameDeltaTime();

    // Critically damped spring towards target; velocity carries the state
    // between calls. Never overshoots target.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = Infinity, float deltaTime = frameDeltaTime());
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed = Infinity, float deltaTime = frameDeltaTime());

    // Shortest signed difference between two angles, in -180..180.
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Deterministic 2D gradient noise in 0..1; integer lattice points give 0.5.
    static float PerlinNoise(float x, float y);

    static int ClosestPowerOfTwo(int value);
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    static int NextPowerOfTwo(int value);

    // sRGB transfer curve.
    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);
};
