/*
 * Keeps the clock and blend weight of one clip. Each Advance moves the fade, then the time, fires
 * the events lying between the old and new time, and finally reports whether the clip has run out.
 * time_ is never wrapped here; SampleTime folds it into the clip when a pose is needed, and
 * FireEvents splits it into passes. StartPlaying, SetTime and Stop set fromStart_, which the next
 * Advance uses up so that events exactly at the starting time are not lost.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"

namespace {
// Bounds the loop in FireEvents when a long step covers a very short clip; events beyond this many
// passes in one step are dropped.
constexpr int kMaxPassesPerStep = 64;
bool IsCycling(WrapMode m) {
    return m == WrapMode::Loop || m == WrapMode::PingPong;
}
}  // namespace

AnimationState::AnimationState(Animation& owner, std::string name, AnimationClip* clip)
    : owner_(owner), name_(std::move(name)), clip_(clip) {
    if (clip) wrapMode_ = clip->wrapMode;
}

void AnimationState::SetEnabled(bool enabled) {
    // Must run before enabled_ is set, because StartPlaying returns at once for an enabled state.
    // Disabling keeps time_, unlike Stop.
    if (enabled && !enabled_) StartPlaying();
    enabled_ = enabled;
}

void AnimationState::SetTime(float seconds) {
    if (!std::isfinite(seconds)) return;
    time_ = seconds;
    fromStart_ = true;
}

float AnimationState::normalizedTime() const {
    float l = length();
    return l > 0.0f ? time_ / l : 0.0f;
}

void AnimationState::SetNormalizedTime(float t) {
    SetTime(t * length());
}

void AnimationState::SetSpeed(float speed) {
    if (std::isfinite(speed)) speed_ = speed;
}

float AnimationState::normalizedSpeed() const {
    float l = length();
    return l > 0.0f ? speed_ / l : 0.0f;
}

void AnimationState::SetNormalizedSpeed(float s) {
    SetSpeed(s * length());
}

void AnimationState::SetWeight(float weight) {
    if (!std::isfinite(weight)) return;
    weight_ = std::max(0.0f, weight);
    // Ends a running fade, which would otherwise overwrite this weight on the next Advance.
    fadeRate_ = 0.0f;
}

WrapMode AnimationState::effectiveWrapMode() const {
    if (wrapMode_ != WrapMode::Default) return wrapMode_;
    if (owner_.wrapMode != WrapMode::Default) return owner_.wrapMode;
    if (clip_ && clip_->wrapMode != WrapMode::Default) return clip_->wrapMode;
    return WrapMode::Once;
}

// For a 2 s clip at time 3, Loop gives 1 and PingPong gives 4 - 3 = 1. Loop maps -0.5 to 1.5, and
// a time of exactly 2 to 0.
float AnimationState::SampleTime() const {
    float l = length();
    if (l <= 0.0f) return 0.0f;
    switch (effectiveWrapMode()) {
        case WrapMode::Loop: {
            float t = std::fmod(time_, l);
            return t < 0.0f ? t + l : t;
        }
        case WrapMode::PingPong: {
            float t = std::fmod(std::fabs(time_), 2.0f * l);
            return t > l ? 2.0f * l - t : t;
        }
        default:
            return std::clamp(time_, 0.0f, l);
    }
}

void AnimationState::FadeTo(float target, float seconds, bool stopAtZero) {
    target = std::max(0.0f, target);
    stopAtZero_ = stopAtZero;
    // Written as a negation so that NaN also takes the immediate path.
    if (!(seconds > 0.0f)) {
        weight_ = target;
        fadeRate_ = 0.0f;
        if (stopAtZero && weight_ <= 0.0f) Stop();
        return;
    }
    fadeTarget_ = target;
    fadeRate_ = std::fabs(target - weight_) / seconds;
    // A weight already at its target gives a zero rate, which Advance takes for no fade, so the
    // stop has to happen here.
    if (fadeRate_ == 0.0f && stopAtZero && weight_ <= 0.0f) Stop();
}

void AnimationState::StartPlaying() {
    if (enabled_) return;
    enabled_ = true;
    fromStart_ = true;
    // Played backwards from the start means played from the end.
    if (speed_ < 0.0f && time_ <= 0.0f) time_ = length();
}

void AnimationState::Stop() {
    enabled_ = false;
    time_ = 0.0f;
    fadeRate_ = 0.0f;
    fromStart_ = true;
}

bool AnimationState::Advance(float dt, GameObject* receiver) {
    if (fadeRate_ != 0.0f) {
        float step = fadeRate_ * dt;
        if (std::fabs(fadeTarget_ - weight_) <= step) {
            weight_ = fadeTarget_;
            fadeRate_ = 0.0f;
            if (stopAtZero_ && weight_ <= 0.0f) {
                Stop();
                return true;
            }
        } else {
            weight_ += weight_ < fadeTarget_ ? step : -step;
        }
    }
    if (!enabled_) return true;
    float previous = time_;
    time_ += dt * speed_;
    bool includeStart = fromStart_;
    // Cleared before the handlers run, so a SetTime made by one of them counts for the next step.
    fromStart_ = false;
    if (receiver && clip_ && !clip_->events().empty()) FireEvents(previous, time_, includeStart, receiver);
    // A handler may have stopped this state; that is not reported as the clip ending.
    if (!enabled_) return true;
    float l = length();
    if (IsCycling(effectiveWrapMode()) || effectiveWrapMode() == WrapMode::ClampForever) return true;
    if (speed_ > 0.0f && time_ >= l) return false;
    if (speed_ < 0.0f && time_ <= 0.0f) return false;
    return true;
}

void AnimationState::FireEventsInPass(float from, float to, bool includeFrom, GameObject* receiver,
                                      bool reversed) {
    Ref<AnimationClip> clipRef = clip_;
    std::vector<AnimationEvent> events = clip_->events();  // a handler may edit the clip
    float l = length();
    // The returning pass of a PingPong clip is mirrored: in a 1 s clip, 0 to 0.4 becomes 1 to 0.6
    // and is walked backwards.
    if (reversed) {
        from = l - from;
        to = l - to;
    }
    Ref<GameObject> target(receiver);
    auto fire = [&](const AnimationEvent& e) {
        if (target) target->SendMessage(e.functionName, e.argument);
    };
    if (from <= to) {
        for (const auto& e : events)
            if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) fire(e);
    } else {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if ((it->time < from || (includeFrom && it->time == from)) && it->time >= to) fire(*it);
    }
}

void AnimationState::FireEvents(float from, float to, bool includeFrom, GameObject* receiver) {
    float l = length();
    if (from == to && !includeFrom) return;
    WrapMode mode = effectiveWrapMode();
    if (!IsCycling(mode) || l <= 0.0f) {
        if (l <= 0.0f) l = 0.0f;
        float a = std::clamp(from, 0.0f, l), b = std::clamp(to, 0.0f, l);
        if (a != b || (includeFrom && from >= 0.0f && from <= l))
            FireEventsInPass(a, b, includeFrom, receiver, false);
        return;
    }
    // A step is cut at multiples of the length. From 0.9 to 1.2 in a looping 1 s clip, pass 0
    // covers 0.9 to 1 and pass 1 covers 0 to 0.2, including its start.
    bool pingPong = mode == WrapMode::PingPong;
    int first = static_cast<int>(std::floor(from / l));
    int last = static_cast<int>(std::floor(to / l));
    int step = to >= from ? 1 : -1;
    for (int p = first, n = 0; n < kMaxPassesPerStep; p += step, ++n) {
        float passStart = p * l;
        float a = p == first ? from - passStart : (step > 0 ? 0.0f : l);
        float b = p == last ? to - passStart : (step > 0 ? l : 0.0f);
        bool odd = pingPong && (p % 2 != 0);
        FireEventsInPass(a, b, p == first ? includeFrom : true, receiver, odd);
        if (p == last || !enabled_) break;
    }
}
