#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Object.h"

struct TypeInfo;

// Curves over time on named properties of an object's hierarchy, plus events.
// A curve names the child by path ("Hips/Spine", "" for the animated object
// itself), the component type ("Transform" or a registered component) and the
// property: "localPosition.x", "localRotation.w", "localEulerAngles.y",
// "localScale.z", or the name of a float field of that component.
// Clips load from content/clips/NAME.json:
//   {"length": 1, "wrapMode": "Loop", "frameRate": 30,
//    "curves": [{"path": "Hips", "component": "Transform", "property": "localPosition.y",
//                "interpolation": "smooth" | "linear" | "constant",
//                "keys": [[0, 1], [0.5, 1.05], [1, 1]] or [[t, v, inTangent, outTangent]] or
//                        [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0}]}],
//    "events": [{"time": 0.5, "function": "footStep", "argument": 1}]}
class AnimationClip : public Object {
  public:
    struct Curve {
        std::string path;
        std::string type;  // "Transform" or a component type name
        std::string property;
        AnimationCurve curve;
    };

    // Adds or replaces the curve on (path, type, property); an empty curve removes it.
    void SetCurve(std::string_view path, std::string_view typeName, std::string_view property,
                  AnimationCurve curve);
    void SetCurve(std::string_view path, const TypeInfo& type, std::string_view property,
                  AnimationCurve curve);
    void ClearCurves();
    const std::vector<Curve>& curves() const { return curves_; }
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return events_; }

    // The last key of any curve, unless a length was set.
    float length() const;
    void SetLength(float seconds);
    float frameRate = 60.0f;
    WrapMode wrapMode = WrapMode::Default;
    bool legacy = true;
    // Bumped whenever a curve changes, so bound players re-resolve their targets.
    int version() const { return version_; }

    // Builds a clip from its file form; problems are logged naming `label`.
    static std::unique_ptr<AnimationClip> FromJson(const nlohmann::json& doc, const std::string& label);

  private:
    std::vector<Curve> curves_;
    std::vector<AnimationEvent> events_;
    float length_ = -1.0f;
    int version_ = 0;
};
