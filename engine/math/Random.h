#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The one global random generator (xoshiro128**). Seed it with InitState for
// repeatable runs; until then it starts from a random seed.
class Random {
  public:
    struct State {
        uint32_t s[4] = {};
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(int seed);
    static State state();
    static State GetState() { return state(); }
    static void SetState(const State& state);

    // a..b-1; a when b <= a.
    static int Range(int minInclusive, int maxExclusive);
    // Between a and b, both ends included, in either order.
    static float Range(float a, float b);
    // 0..1, both ends included.
    static float value();
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    // Uniformly distributed orientation.
    static Quaternion rotation();
    static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                          float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                          float alphaMin = 1.0f, float alphaMax = 1.0f);

    // Raw 32 random bits, for callers that build their own distributions.
    static uint32_t NextBits();
};
