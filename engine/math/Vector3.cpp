/*
 * Implements the longer 3D vector operations: stepping, projection, angles, smoothing, spherical
 * turns and building perpendicular axes. Directions and lengths are handled apart in Slerp and
 * RotateTowards, which share RotateUnit for the turn and fall back to straight-line motion when a
 * vector is too short to have a direction. SmoothDamp and OrthoNormalize write through their
 * reference parameters; the rest just return a result.
 */
#include "engine/math/Vector3.h"

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float sqrDistance = delta.sqrMagnitude();
    // Snapping when the target is within reach prevents overshoot, and the zero test protects the
    // division below.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sqrLength = v.sqrMagnitude();
    // Also returns a zero vector here, before the division by its length.
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqrLength = onNormal.sqrMagnitude();
    if (sqrLength < 1e-15f) return zero;
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (0,
    // 2, 0) is 8 / 4 = 2 times the normal, (0, 4, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // A near-zero normal projects to zero, so v comes back unchanged.
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    // Expects a unit normal; any other length scales the bounce wrongly.
    return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // A zero vector has no direction, so the angle is reported as 0.
    if (denominator < 1e-15f) return 0.0f;
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The cross product is perpendicular to both inputs, so axis just picks the sign; a zero dot
    // counts as positive.
    float sign = Dot(axis, Cross(from, to)) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limiting the remaining distance to maxSpeed * smoothTime is what limits the speed.
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector3 clampedTarget = current - change;
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    // Uses the old velocity through temp, so temp must be computed first.
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    // Stop at the target rather than pass it.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = zero;
    }
    return output;
}

namespace {

// Rotates unit vector `from` towards unit vector `to` by `angle` radians in
// their common plane; opposite vectors pick any perpendicular plane.
Vector3 RotateUnit(const Vector3& from, const Vector3& to, float angle) {
    // Removes the part of to that lies along from, leaving the direction to turn in.
    Vector3 ortho = to - from * Vector3::Dot(from, to);
    if (ortho.sqrMagnitude() < 1e-12f) {
        // Crossing with up would give almost nothing when from is itself near vertical, so right
        // takes over there.
        ortho = Vector3::Cross(from, std::fabs(from.y) < 0.99f ? Vector3::up : Vector3::right);
    }
    ortho.Normalize();
    // With unit perpendicular axes this traces a unit circle, so the length stays 1.
    return from * std::cos(angle) + ortho * std::sin(angle);
}

}  // namespace

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    float lengthA = a.magnitude();
    float lengthB = b.magnitude();
    if (lengthA < kNormalizeEpsilon || lengthB < kNormalizeEpsilon) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / lengthA;
    Vector3 dirB = b / lengthB;
    float angle = std::acos(Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f));
    float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    // Nearly equal directions leave no usable plane, and RotateUnit would pick an arbitrary one.
    if (angle < 1e-6f) return dirA * length;
    // From (1, 0, 0) to (0, 3, 0) at t = 0.5 this turns 45 degrees at length 2, about (1.41, 1.41,
    // 0).
    return RotateUnit(dirA, dirB, angle * t) * length;
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float lengthCurrent = current.magnitude();
    float lengthTarget = target.magnitude();
    if (lengthCurrent < kNormalizeEpsilon || lengthTarget < kNormalizeEpsilon)
        return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 dirCurrent = current / lengthCurrent;
    Vector3 dirTarget = target / lengthTarget;
    float angle = std::acos(Mathf::Clamp(Dot(dirCurrent, dirTarget), -1.0f, 1.0f));
    float length = Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
    // Ends exactly on the target direction instead of turning past it.
    if (angle <= maxRadiansDelta) return dirTarget * length;
    return RotateUnit(dirCurrent, dirTarget, maxRadiansDelta) * length;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal.Normalize();
    // A degenerate normal is replaced first, since the steps below rely on a unit normal.
    if (normal == zero) normal = up;
    tangent = ProjectOnPlane(tangent, normal).normalized();
    // Reached when tangent was zero or parallel to normal; any perpendicular direction will do.
    if (tangent == zero) tangent = Cross(normal, std::fabs(normal.y) < 0.99f ? up : right).normalized();
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    // Projecting the given binormal keeps the side it pointed to, so the handedness of the input
    // axes survives.
    binormal = ProjectOnPlane(ProjectOnPlane(binormal, normal), tangent).normalized();
    // With no usable binormal, the cross product completes the set of axes.
    if (binormal == zero) binormal = Cross(normal, tangent).normalized();
}
