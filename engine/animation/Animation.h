#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationBlender.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Behaviour.h"

enum class PlayMode { StopSameLayer, StopAll };

// Plays named clips on this object's hierarchy. Each clip has a state
// (speed, time, weight, layer, wrap mode); states on higher layers take
// weight first. Sampled by the animation module after LateUpdate with the
// scaled frame time; while the component is disabled the pose stays frozen.
class Animation : public Behaviour {
  public:
    Ref<AnimationClip> clip;                // the default clip
    std::vector<Ref<AnimationClip>> clips;  // every clip the component knows, by its asset name
    bool playAutomatically = true;          // plays the default clip when enabled
    WrapMode wrapMode = WrapMode::Default;  // for states whose own mode is Default
    bool animatePhysics = false;

    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    void Blend(std::string_view name, float targetWeight = 1.0f, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    // Applies the current times at once, without advancing them.
    void Sample();
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    AnimationClip* GetClip(std::string_view name) const;
    void AddClip(AnimationClip* newClip, std::string_view name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The state of a clip by name (null when there is none).
    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }
    const std::vector<std::unique_ptr<AnimationState>>& states();
    // Sets the mode of the component and of every state.
    void SetWrapMode(WrapMode mode);

    // Animation module: advances every playing state by dt and applies the pose.
    void Step(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void EnsureStates();
    AnimationState* Find(std::string_view name, const char* caller);
    void StopOthers(const AnimationState* keep, PlayMode mode, float fade);
    void ApplyPose();

    std::vector<std::unique_ptr<AnimationState>> states_;
    bool statesBuilt_ = false;
    AnimationBlender blender_;
};
