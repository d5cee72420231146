#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

struct FieldInfo;

// Mixes weighted clip samples into the pose of one hierarchy. Layers are
// given from the highest priority down: each layer takes up to its weight of
// what the layers above left over, and whatever weight is left at the end
// goes to the rest pose (the values found when a property was first bound).
// Properties no playing clip touches are left alone.
class AnimationBlender {
  public:
    void SetRoot(Transform* root);
    Transform* root() const { return root_; }
    // Label used in warnings about curves whose target is missing.
    void SetOwnerLabel(std::string label) { label_ = std::move(label); }

    void BeginLayer();
    // Adds `clip` sampled at `time` (seconds, already wrapped) with `weight`.
    // With a mask only curves on those paths (and below them) count.
    void Add(const AnimationClip& clip, float time, float weight,
             const std::vector<std::string>* mask = nullptr);
    void EndLayer(float layerWeight = 1.0f);
    // Writes the mixed values and starts a new pose.
    void Apply();
    // Forgets every binding (after the hierarchy changed).
    void Rebind();
    int bindingCount() const { return static_cast<int>(bindings_.size()); }

  private:
    enum class Channel : uint8_t {
        PosX,
        PosY,
        PosZ,
        RotX,
        RotY,
        RotZ,
        RotW,
        EulerX,
        EulerY,
        EulerZ,
        ScaleX,
        ScaleY,
        ScaleZ,
        Field
    };
    struct Binding {
        int target = -1;  // index into targets_ for transform channels
        Channel channel = Channel::Field;
        Ref<Component> component;
        const FieldInfo* field = nullptr;
        std::string path;
        float rest = 0.0f;
        float layerSum = 0.0f, layerValue = 0.0f;
        float value = 0.0f, remaining = 1.0f;
        bool inLayer = false, inPose = false;
    };
    struct Target {
        Ref<Transform> transform;
        Vector3 restEuler;
        bool touched = false;
        Vector3 position, euler, scale;
        float rotation[4] = {0, 0, 0, 1};
        bool setPosition = false, setRotation = false, setEuler = false, setScale = false;
    };
    struct ClipBindings {
        int version = -1;
        std::vector<int> bindingOfCurve;
    };
    const ClipBindings& Resolve(const AnimationClip& clip);
    int Bind(const AnimationClip& clip, const AnimationClip::Curve& curve);
    int TargetOf(Transform* t);
    void Write(Binding& b, float value);

    Transform* root_ = nullptr;
    Ref<Transform> rootRef_;
    std::string label_;
    std::unordered_map<int, ClipBindings> clips_;
    std::vector<Binding> bindings_;
    std::vector<Target> targets_;
    std::vector<int> layerTouched_, poseTouched_, targetsTouched_;
};
