/*
 * Holds keyframes and the two wrap modes that decide what a curve gives before its first key and
 * after its last.
 */
#pragma once

#include <vector>

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes in value per unit of time, arriving at and leaving the key; a non-finite one makes
    // its segment hold the earlier key's value.
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// Evaluate acts on Loop and PingPong; the other modes hold the end value.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// A curve through keyframes with Hermite segments, used for field animation and tuning values.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Takes the keys in the given order, unlike SetKeys, so they must already ascend in time.
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);

    float Evaluate(float time) const;
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    void RemoveKey(int index);
    int length() const { return static_cast<int>(keys_.size()); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);
    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

  private:
    std::vector<Keyframe> keys_;
};
