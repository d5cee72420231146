/*
 * Holds the Vector2 operations that need branches or square roots: stepping, clamping, angles and
 * smoothing. They are pure functions of their arguments, except that SmoothDamp also updates the
 * caller's velocity.
 */
#include "engine/math/Vector2.h"

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    Vector2 delta = target - current;
    float sqrDistance = delta.sqrMagnitude();
    // The zero test avoids dividing by zero below. A negative delta never snaps to the target; it
    // moves away from it.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    // inNormal must have unit length: (1, -1) off (0, 1) gives (1, 1).
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    float sqrLength = v.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos returns NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // Parallel and opposite vectors count as positive, so a half turn gives +180.
    float sign = from.x * to.y - from.y * to.x >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    // Written as a negation so that NaN is also turned away; the velocity stays as it was.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for any positive step, so long frames do not
    // blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector2 clampedTarget = current - change;
    Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector2 output = clampedTarget + (change + temp) * decay;
    // Stop at the target rather than pass it.
    if (Dot(target - current, output - target) > 0.0f) {
        // The test is positive when output lies beyond the target as seen from current.
        output = target;
        currentVelocity = zero;
    }
    return output;
}
