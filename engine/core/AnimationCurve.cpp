/*
 * Builds keyframe curves and evaluates them by cubic Hermite interpolation. Evaluation uses a
 * binary search, so it needs the keys in ascending time: SetKeys sorts them and AddKey inserts in
 * place, while the factories pass on their two keys as given. A time outside the keys is first
 * wrapped into their range or held at the nearer end.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    std::stable_sort(keys_.begin(), keys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(float time, float value) {
    return AddKey(Keyframe{time, value, 0, 0});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it =
        std::lower_bound(keys_.begin(), keys_.end(), key.time, [](auto& k, float t) { return k.time < t; });
    // Refuses a second key at the same time and keeps the old one.
    if (it != keys_.end() && it->time == key.time) return -1;
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_[0].value;
    float start = keys_.front().time;
    float end = keys_.back().time;
    float span = end - start;
    if (span > 0.0f && (time < start || time > end)) {
        WrapMode mode = time < start ? preWrapMode : postWrapMode;
        if (mode == WrapMode::Loop) {
            // fmod keeps the sign of its first argument, so a span is added before the second
            // fmod. With keys from 1 to 3, time 0 gives -1, then 1, and lands on 2.
            time = start + std::fmod(std::fmod(time - start, span) + span, span);
        } else if (mode == WrapMode::PingPong) {
            float t = std::fmod(std::fabs(time - start), 2.0f * span);
            time = start + (t > span ? 2.0f * span - t : t);
        }
    }
    if (time <= start) return keys_.front().value;
    if (time >= end) return keys_.back().value;
    // The time now lies strictly between the first and last key, so there is a key on either side
    // of it.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, auto& k) { return t < k.time; });
    const Keyframe& b = *hi;
    const Keyframe& a = *(hi - 1);
    float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;  // stepped key
    float u = (time - a.time) / dt;
    float u2 = u * u, u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    // Tangents are slopes per unit of time, so dt scales them to the segment.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}
