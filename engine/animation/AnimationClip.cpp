#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Debug.h"

REGISTER_ENUM(WrapMode, "Default", "Once", "Clamp", "Loop", "PingPong", "ClampForever");

REGISTER_CLASS(AnimationClip, Object) {
    FIELDS(frameRate, wrapMode, legacy);
}

namespace {

using json = nlohmann::json;

[[maybe_unused]] const bool g_wrapValues = [] {
    // The members are not numbered 0, 1, 2, …: content files name them, the values follow the enum.
    auto* info = const_cast<EnumInfo*>(reflection::EnumInfoOf<WrapMode>());
    info->values = {0, 1, 1, 2, 4, 8};
    return true;
}();

bool ParseWrapMode(const json& v, WrapMode& out) {
    static const std::pair<const char*, WrapMode> names[] = {
        {"Default", WrapMode::Default},   {"Once", WrapMode::Once},
        {"Clamp", WrapMode::Clamp},       {"Loop", WrapMode::Loop},
        {"PingPong", WrapMode::PingPong}, {"ClampForever", WrapMode::ClampForever}};
    if (!v.is_string()) return false;
    for (auto& [name, mode] : names)
        if (v.get<std::string>() == name) return out = mode, true;
    return false;
}

float Number(const json& v, float fallback) {
    if (!v.is_number()) return fallback;
    float f = v.get<float>();
    return std::isfinite(f) ? f : fallback;
}

// Fills missing tangents: "smooth" averages the neighbouring slopes (flat at the ends),
// "linear" follows each segment, "constant" holds each key until the next.
void AutoTangents(std::vector<Keyframe>& keys, const std::vector<bool>& given, const std::string& mode) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (given[i]) continue;
        float in = 0.0f, out = 0.0f;
        if (mode == "constant") {
            in = out = INFINITY;
        } else {
            float before =
                i > 0 ? (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time) : 0.0f;
            float after = i + 1 < keys.size()
                              ? (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time)
                              : 0.0f;
            if (mode == "linear") {
                in = i > 0 ? before : after;
                out = i + 1 < keys.size() ? after : before;
            } else if (i > 0 && i + 1 < keys.size()) {
                in = out = 0.5f * (before + after);
            }
        }
        keys[i].inTangent = in;
        keys[i].outTangent = out;
    }
}

bool ReadKeys(const json& src, const std::string& interpolation, AnimationCurve& curve, std::string& error) {
    if (!src.is_array() || src.empty()) {
        error = "'keys' must be a non-empty list";
        return false;
    }
    std::vector<Keyframe> keys;
    std::vector<bool> given;
    for (const json& k : src) {
        Keyframe key;
        bool tangents = false;
        if (k.is_array() && (k.size() == 2 || k.size() == 4)) {
            key.time = Number(k[0], NAN);
            key.value = Number(k[1], NAN);
            if (k.size() == 4) {
                key.inTangent = Number(k[2], 0.0f);
                key.outTangent = Number(k[3], 0.0f);
                tangents = true;
            }
        } else if (k.is_object()) {
            key.time = Number(k.value("time", json()), NAN);
            key.value = Number(k.value("value", json()), NAN);
            tangents = k.contains("inTangent") || k.contains("outTangent");
            key.inTangent = Number(k.value("inTangent", json()), 0.0f);
            key.outTangent = Number(k.value("outTangent", json()), 0.0f);
        }
        if (!std::isfinite(key.time) || !std::isfinite(key.value)) {
            error = "a key is not [time, value] or {\"time\", \"value\"} with numbers";
            return false;
        }
        keys.push_back(key);
        given.push_back(tangents);
    }
    std::vector<size_t> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return keys[a].time < keys[b].time; });
    std::vector<Keyframe> sortedKeys;
    std::vector<bool> sortedGiven;
    for (size_t i : order) {
        if (!sortedKeys.empty() && sortedKeys.back().time == keys[i].time) continue;
        sortedKeys.push_back(keys[i]);
        sortedGiven.push_back(given[i]);
    }
    AutoTangents(sortedKeys, sortedGiven, interpolation);
    curve.SetKeys(std::move(sortedKeys));
    return true;
}

MessageArg ReadArgument(const json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number_integer()) return static_cast<int>(v.get<int64_t>());
    if (v.is_number()) return v.get<float>();
    if (v.is_string()) return v.get<std::string>();
    return {};
}

std::unique_ptr<Object> LoadClipAsset(const std::string& name) {
    std::string path = Resources::ContentPath("clips/" + name + ".json");
    if (!std::filesystem::exists(path)) return nullptr;
    json doc = SceneLoader::ReadJsonFile(path);
    if (doc.is_null()) return nullptr;
    auto clip = AnimationClip::FromJson(doc, path);
    if (clip) clip->SetName(name);
    return clip;
}

[[maybe_unused]] const bool g_clipLoader = [] {
    Resources::RegisterLoader(TypeRegistry::Of<AnimationClip>(), &LoadClipAsset);
    return true;
}();

}  // namespace

void AnimationClip::SetCurve(std::string_view path, std::string_view typeName, std::string_view property,
                             AnimationCurve curve) {
    ++version_;
    auto it = std::find_if(curves_.begin(), curves_.end(), [&](const Curve& c) {
        return c.path == path && c.type == typeName && c.property == property;
    });
    if (curve.length() == 0) {
        if (it != curves_.end()) curves_.erase(it);
        return;
    }
    if (it != curves_.end()) {
        it->curve = std::move(curve);
        return;
    }
    curves_.push_back({std::string(path), std::string(typeName), std::string(property), std::move(curve)});
}

void AnimationClip::SetCurve(std::string_view path, const TypeInfo& type, std::string_view property,
                             AnimationCurve curve) {
    SetCurve(path, type.name, property, std::move(curve));
}

void AnimationClip::ClearCurves() {
    ++version_;
    curves_.clear();
}

void AnimationClip::AddEvent(AnimationEvent event) {
    if (!std::isfinite(event.time)) {
        Debug::LogWarning("AnimationClip '" + name() + "': event '" + event.functionName +
                          "' has no valid time");
        return;
    }
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

float AnimationClip::length() const {
    if (length_ >= 0.0f) return length_;
    float end = 0.0f;
    for (const Curve& c : curves_)
        if (c.curve.length() > 0) end = std::max(end, c.curve.keys().back().time);
    return end;
}

void AnimationClip::SetLength(float seconds) {
    length_ = std::isfinite(seconds) && seconds >= 0.0f ? seconds : -1.0f;
}

std::unique_ptr<AnimationClip> AnimationClip::FromJson(const json& doc, const std::string& label) {
    auto clip = std::make_unique<AnimationClip>();
    if (!doc.is_object()) {
        Debug::LogError(label + ": a clip file holds an object with 'curves'");
        return clip;
    }
    if (doc.contains("length")) {
        float length = Number(doc["length"], -1.0f);
        if (length < 0.0f) Debug::LogError(label + ": 'length' must be a number of seconds, 0 or more");
        clip->SetLength(length);
    }
    if (doc.contains("frameRate")) {
        float rate = Number(doc["frameRate"], -1.0f);
        if (rate > 0.0f)
            clip->frameRate = rate;
        else
            Debug::LogError(label + ": 'frameRate' must be a positive number");
    }
    if (doc.contains("wrapMode") && !ParseWrapMode(doc["wrapMode"], clip->wrapMode))
        Debug::LogError(label + ": 'wrapMode' must be Default, Once, Clamp, Loop, PingPong or ClampForever");
    const json& curves = doc.value("curves", json::array());
    for (size_t i = 0; i < curves.size(); ++i) {
        const json& c = curves[i];
        std::string where = label + ": curve " + std::to_string(i);
        if (!c.is_object() || !c.value("property", json()).is_string()) {
            Debug::LogError(where + " needs a 'property'");
            continue;
        }
        std::string interpolation = c.value("interpolation", std::string("smooth"));
        AnimationCurve curve;
        std::string error;
        if (!ReadKeys(c.value("keys", json()), interpolation, curve, error)) {
            Debug::LogError(where + " (" + c["property"].get<std::string>() + "): " + error);
            continue;
        }
        clip->SetCurve(c.value("path", std::string()), c.value("component", std::string("Transform")),
                       c["property"].get<std::string>(), std::move(curve));
    }
    const json& events = doc.value("events", json::array());
    for (size_t i = 0; i < events.size(); ++i) {
        const json& e = events[i];
        if (!e.is_object() || !e.value("function", json()).is_string() ||
            !e.value("time", json()).is_number()) {
            Debug::LogError(label + ": event " + std::to_string(i) + " needs a 'time' and a 'function'");
            continue;
        }
        clip->AddEvent({e["time"].get<float>(), e["function"].get<std::string>(),
                        ReadArgument(e.value("argument", json()))});
    }
    return clip;
}
