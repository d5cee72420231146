#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationBlender.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/Avatar.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms, CullCompletely };
enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

// Runs a state machine (RuntimeAnimatorController) on this object's
// hierarchy: parameters drive transitions between states that play clips,
// layer by layer. After the pose, OnAnimatorIK(layer) reaches the object's
// components for layers with an IK pass; the goals they set are solved on
// the humanoid bones (two-bone limbs, look-at on chest and head).
class Animator : public Behaviour {
  public:
    Ref<RuntimeAnimatorController> runtimeAnimatorController;
    Ref<Avatar> avatar;
    float speed = 1.0f;
    bool applyRootMotion = false;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    bool logWarnings = true;

    static int StringToHash(std::string_view name);

    // Parameters by name (an unknown name is reported once).
    void SetFloat(std::string_view name, float value);
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // Jumps to a state ("Walk" or "Base Layer.Walk"); layer -1 searches every layer. A state that is
    // already playing keeps its time unless `normalizedTime` is given.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    // Blends into a state over `normalizedDuration` of the current state's length.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1,
                              float fixedTimeOffset = 0.0f);
    bool IsInTransition(int layer) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool HasState(int layer, std::string_view state) const;

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Playback mode holds the machine still until StopPlayback.
    void StartPlayback() { playback_ = true; }
    void StopPlayback() { playback_ = false; }
    bool isPlayingBack() const { return playback_; }
    // Re-reads the controller and the bones (after the hierarchy changed).
    void Rebind();
    bool isHuman() const;
    bool hasBoundPlayables() const { return static_cast<bool>(runtimeAnimatorController); }

    Transform* GetBoneTransform(HumanBodyBones bone);
    void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    Vector3 GetIKPosition(AvatarIKGoal goal) const;
    Quaternion GetIKRotation(AvatarIKGoal goal) const;
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetLookAtPosition(const Vector3& position);
    void SetLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                         float eyesWeight = 0.0f, float clampWeight = 0.5f);

    // Advances the machine by dt seconds (times speed) and applies the pose; the animation module calls it.
    void Step(float dt);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    using Controller = RuntimeAnimatorController;
    struct LayerRun {
        int current = -1;
        float time = 0.0f;  // normalized
        int next = -1;
        float nextTime = 0.0f;
        float elapsed = 0.0f;
        float duration = 0.0f;
        float weight = 1.0f;
    };
    struct Goal {
        Vector3 position;
        Quaternion rotation = Quaternion::identity;
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };

    bool EnsureRuntime();
    int Param(std::string_view name, const char* caller) const;
    const Controller::State* StateAt(int layer, int state) const;
    float StateLength(int layer, int state) const;
    float StateSpeed(int layer, int state) const;
    float ClipTime(int layer, int state, float normalized) const;
    bool FindState(std::string_view name, int& layer, int& state, const char* caller) const;
    bool ConditionsMet(const Controller::Transition& t) const;
    bool ExitTimeReached(const Controller::Transition& t, int layer, float previous, float now) const;
    void Begin(int layer, const Controller::Transition& t);
    void StartTransition(int layer, int state, float seconds, float offset);
    void EvaluateTransitions(int layer, float previous);
    void AdvanceLayer(int layer, float dt);
    void ApplyPose();
    void RunIK();
    void SolveLimb(AvatarIKGoal goal);
    void SolveLookAt();
    void FireEvents(int layer, int state, float previous, float now);
    AnimatorStateInfo Info(int layer, int state, float time) const;

    const Controller* controller_ = nullptr;
    Ref<Controller> controllerRef_;
    std::vector<float> params_;
    std::vector<LayerRun> layers_;
    AnimationBlender blender_;
    bool playback_ = false;
    mutable std::vector<std::string> reportedNames_;
    Goal goals_[4];
    Vector3 lookAtPosition_;
    float lookAt_[5] = {0.0f, 0.0f, 1.0f, 0.0f, 0.5f};
    Ref<Transform> bones_[static_cast<int>(HumanBodyBones::LastBone)];
    bool bonesSearched_ = false;
};
