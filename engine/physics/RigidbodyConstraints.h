/*
 * Describes which axes of a body are frozen, with two plain selectors for motion smoothing and
 * collision detection. The operators go through int so that scoped enum values combine without
 * casts at the call site.
 */
#pragma once

// Freeze bits of a rigid body; scene files store the integer sum (112 = all
// rotations, 116 = position Y and all rotations).
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
// The mask drops the bits that freeze nothing: ~FreezeRotation is 126 - 112 = 14, which is
// FreezePosition.
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & 126);
}
// True when at least one bit of `flag` is set, not only when all are. Passing None gives false for
// every set.
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
