#pragma once

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"

class Animation;

// One clip's playback inside an Animation component: its time, speed,
// weight, layer and wrap mode. Owned by the component; stays valid until the
// clip is removed or the component destroyed.
class AnimationState {
  public:
    AnimationState(Animation& owner, std::string name, AnimationClip* clip);

    const std::string& name() const { return name_; }
    AnimationClip* clip() const { return clip_.get(); }
    float length() const { return clip_ ? clip_->length() : 0.0f; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Seconds since the start; Loop, PingPong and ClampForever keep counting past the end.
    float time() const { return time_; }
    void SetTime(float seconds);
    float normalizedTime() const;
    void SetNormalizedTime(float t);
    float speed() const { return speed_; }
    void SetSpeed(float speed);
    float normalizedSpeed() const;
    void SetNormalizedSpeed(float s);
    float weight() const { return weight_; }
    void SetWeight(float weight);
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    // The state's own mode; Default falls back to the component's, then the clip's.
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    WrapMode effectiveWrapMode() const;

    // Where the clip is sampled for the current time, after wrapping.
    float SampleTime() const;

    // Engine side: fading and advancing, driven by the owning Animation.
    void FadeTo(float target, float seconds, bool stopAtZero);
    bool fading() const { return fadeRate_ != 0.0f; }
    void StartPlaying();
    void Stop();
    // Advances by dt seconds (times speed); fires events on the way; false when a Once clip ended.
    bool Advance(float dt, GameObject* receiver);

  private:
    void FireEvents(float from, float to, bool includeFrom, GameObject* receiver);
    void FireEventsInPass(float from, float to, bool includeFrom, GameObject* receiver, bool reversed);

    Animation& owner_;
    std::string name_;
    Ref<AnimationClip> clip_;
    bool enabled_ = false;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    float weight_ = 0.0f;
    int layer_ = 0;
    WrapMode wrapMode_ = WrapMode::Default;
    float fadeTarget_ = 0.0f;
    float fadeRate_ = 0.0f;
    bool stopAtZero_ = false;
    bool fromStart_ = true;  // events at the start time still fire
};
