#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Object.h"

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// A state machine for Animator: parameters, and per layer states with clips
// and transitions. Loaded from content/animators/NAME.json:
//   {"parameters": [{"name": "Run", "type": "Bool", "default": false}, {"name": "Dead", "type": "Trigger"}],
//    "layers": [{"name": "Base Layer", "weight": 1, "defaultState": "Idle", "ikPass": false,
//                "mask": ["Hips/Spine"],   (optional: only these paths and below)
//      "states": [{"name": "Idle", "clip": "idle", "speed": 1, "loop": true, "tag": "",
//                  "speedParameter": "MoveSpeed"}],
//      "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Run", "mode": "If"}],
//                       "hasExitTime": false, "exitTime": 0.9, "duration": 0.25, "fixedDuration": true,
//                       "offset": 0}],
//      "anyState": [{"to": "Die", "conditions": [{"parameter": "Dead", "mode": "If"}], "duration": 0.1,
//                    "canTransitionToSelf": false}]}]}
// Condition modes: If, IfNot (bools, triggers), Greater, Less (floats, ints), Equals, NotEqual (ints),
// with "threshold". Durations are seconds unless "fixedDuration" is false (then fractions of the source
// state).
class RuntimeAnimatorController : public Object {
  public:
    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float defaultValue = 0.0f;  // ints and bools too (0 or 1)
    };
    struct Condition {
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        int parameter = -1;
        float threshold = 0.0f;
    };
    struct Transition {
        int destination = -1;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 0.75f;
        float duration = 0.25f;
        bool hasFixedDuration = true;
        float offset = 0.0f;
        bool canTransitionToSelf = true;
    };
    struct State {
        std::string name;
        std::string tag;
        Ref<AnimationClip> clip;
        float speed = 1.0f;
        int speedParameter = -1;  // multiplies speed when set
        bool loop = false;
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::string name;
        float defaultWeight = 1.0f;
        int defaultState = 0;
        bool ikPass = false;
        std::vector<std::string> mask;
        std::vector<State> states;
        std::vector<Transition> anyStateTransitions;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    // Building in code.
    int AddParameter(std::string name, AnimatorControllerParameterType type, float defaultValue = 0.0f);
    int AddLayer(std::string name, float weight = 1.0f);
    // The state loops when its clip's wrap mode is Loop.
    int AddState(int layer, std::string name, AnimationClip* clip, float speed = 1.0f);
    Transition& AddTransition(int layer, int from, int to);
    Transition& AddAnyStateTransition(int layer, int to);
    static Condition MakeCondition(AnimatorConditionMode mode, int parameter, float threshold = 0.0f) {
        return {mode, parameter, threshold};
    }

    int FindParameter(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;
    std::vector<AnimationClip*> animationClips() const;

    static std::unique_ptr<RuntimeAnimatorController> FromJson(const nlohmann::json& doc,
                                                               const std::string& label);
};
