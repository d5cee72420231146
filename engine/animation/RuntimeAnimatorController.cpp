#include "engine/animation/RuntimeAnimatorController.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Debug.h"

REGISTER_ENUM(AnimatorControllerParameterType, "Float", "Int", "Bool", "Trigger");
REGISTER_ENUM(AnimatorConditionMode, "If", "IfNot", "Greater", "Less", "Equals", "NotEqual");
REGISTER_CLASS(RuntimeAnimatorController, Object) {}

namespace {

using json = nlohmann::json;

template <class E, size_t N>
bool ParseName(const json& v, const std::pair<const char*, E> (&names)[N], E& out) {
    if (!v.is_string()) return false;
    for (auto& [name, value] : names)
        if (v.get<std::string>() == name) return out = value, true;
    return false;
}

float Number(const json& obj, const char* key, float fallback) {
    const json& v = obj.value(key, json());
    if (v.is_boolean()) return v.get<bool>() ? 1.0f : 0.0f;
    if (!v.is_number()) return fallback;
    float f = v.get<float>();
    return std::isfinite(f) ? f : fallback;
}

struct Reader {
    RuntimeAnimatorController& c;
    const std::string& label;

    void Parameters(const json& list) {
        static const std::pair<const char*, AnimatorControllerParameterType> types[] = {
            {"Float", AnimatorControllerParameterType::Float},
            {"Int", AnimatorControllerParameterType::Int},
            {"Bool", AnimatorControllerParameterType::Bool},
            {"Trigger", AnimatorControllerParameterType::Trigger}};
        for (const json& p : list) {
            AnimatorControllerParameterType type{};
            if (!p.is_object() || !p.value("name", json()).is_string() ||
                !ParseName(p.value("type", json()), types, type)) {
                Debug::LogError(label +
                                ": a parameter needs a 'name' and a 'type' (Float, Int, Bool or Trigger)");
                continue;
            }
            c.AddParameter(p["name"].get<std::string>(), type, Number(p, "default", 0.0f));
        }
    }

    bool Conditions(const json& list, RuntimeAnimatorController::Transition& t, const std::string& where) {
        static const std::pair<const char*, AnimatorConditionMode> modes[] = {
            {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
            {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
            {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
        for (const json& cj : list) {
            RuntimeAnimatorController::Condition cond;
            std::string param = cj.is_object() ? cj.value("parameter", std::string()) : std::string();
            cond.parameter = c.FindParameter(param);
            if (cond.parameter < 0 || !ParseName(cj.value("mode", json("If")), modes, cond.mode)) {
                Debug::LogError(where + ": condition on '" + param + "' names no parameter or a bad mode");
                return false;
            }
            cond.threshold = Number(cj, "threshold", 0.0f);
            t.conditions.push_back(cond);
        }
        return true;
    }

    bool Transition(const json& tj, int layer, RuntimeAnimatorController::Transition& t,
                    const std::string& where) {
        t.destination = c.FindState(layer, tj.value("to", std::string()));
        if (t.destination < 0) {
            Debug::LogError(where + ": 'to' names no state of the layer");
            return false;
        }
        t.hasExitTime = tj.value("hasExitTime", false);
        t.exitTime = Number(tj, "exitTime", t.exitTime);
        t.duration = std::max(0.0f, Number(tj, "duration", t.duration));
        t.hasFixedDuration = tj.value("fixedDuration", true);
        t.offset = Number(tj, "offset", 0.0f);
        t.canTransitionToSelf = tj.value("canTransitionToSelf", true);
        if (!Conditions(tj.value("conditions", json::array()), t, where)) return false;
        if (t.conditions.empty() && !t.hasExitTime) {
            Debug::LogWarning(where + ": a transition without conditions needs an exit time; it never fires");
        }
        return true;
    }

    void Layer(const json& lj, size_t index) {
        std::string where = label + ": layer " + std::to_string(index);
        int layer = c.AddLayer(
            lj.value("name", index == 0 ? std::string("Base Layer") : "Layer " + std::to_string(index)),
            Number(lj, "weight", index == 0 ? 1.0f : 0.0f));
        auto& L = c.layers[layer];
        L.ikPass = lj.value("ikPass", false);
        for (const json& m : lj.value("mask", json::array()))
            if (m.is_string()) L.mask.push_back(m.get<std::string>());
        for (const json& sj : lj.value("states", json::array())) {
            if (!sj.is_object() || !sj.value("name", json()).is_string()) {
                Debug::LogError(where + ": a state needs a 'name'");
                continue;
            }
            AnimationClip* clip = nullptr;
            if (sj.value("clip", json()).is_string())
                clip = Resources::Load<AnimationClip>(sj["clip"].get<std::string>());
            int s = c.AddState(layer, sj["name"].get<std::string>(), clip, Number(sj, "speed", 1.0f));
            auto& state = L.states[s];
            state.tag = sj.value("tag", std::string());
            if (sj.contains("loop")) state.loop = sj.value("loop", false);
            if (sj.value("speedParameter", json()).is_string()) {
                state.speedParameter = c.FindParameter(sj["speedParameter"].get<std::string>());
                if (state.speedParameter < 0)
                    Debug::LogError(where + ": state '" + state.name + "' speedParameter is unknown");
            }
        }
        if (lj.value("defaultState", json()).is_string()) {
            int d = c.FindState(layer, lj["defaultState"].get<std::string>());
            if (d < 0)
                Debug::LogError(where + ": 'defaultState' names no state");
            else
                L.defaultState = d;
        }
        const json& transitions = lj.value("transitions", json::array());
        for (size_t i = 0; i < transitions.size(); ++i) {
            const json& tj = transitions[i];
            std::string tw = where + ", transition " + std::to_string(i);
            int from = tj.is_object() ? c.FindState(layer, tj.value("from", std::string())) : -1;
            if (from < 0) {
                Debug::LogError(tw + ": 'from' names no state of the layer");
                continue;
            }
            RuntimeAnimatorController::Transition t;
            if (Transition(tj, layer, t, tw)) L.states[from].transitions.push_back(std::move(t));
        }
        const json& any = lj.value("anyState", json::array());
        for (size_t i = 0; i < any.size(); ++i) {
            RuntimeAnimatorController::Transition t;
            if (any[i].is_object() &&
                Transition(any[i], layer, t, where + ", any-state transition " + std::to_string(i)))
                L.anyStateTransitions.push_back(std::move(t));
        }
    }
};

std::unique_ptr<Object> LoadControllerAsset(const std::string& name) {
    std::string path = Resources::ContentPath("animators/" + name + ".json");
    if (!std::filesystem::exists(path)) return nullptr;
    json doc = SceneLoader::ReadJsonFile(path);
    if (doc.is_null()) return nullptr;
    auto controller = RuntimeAnimatorController::FromJson(doc, path);
    controller->SetName(name);
    return controller;
}

[[maybe_unused]] const bool g_controllerLoader = [] {
    Resources::RegisterLoader(TypeRegistry::Of<RuntimeAnimatorController>(), &LoadControllerAsset);
    return true;
}();

}  // namespace

int RuntimeAnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type,
                                            float defaultValue) {
    int existing = FindParameter(name);
    if (existing >= 0) return existing;
    parameters.push_back({std::move(name), type, defaultValue});
    return static_cast<int>(parameters.size() - 1);
}

int RuntimeAnimatorController::AddLayer(std::string name, float weight) {
    Layer layer;
    layer.name = std::move(name);
    layer.defaultWeight = weight;
    layers.push_back(std::move(layer));
    return static_cast<int>(layers.size() - 1);
}

int RuntimeAnimatorController::AddState(int layer, std::string name, AnimationClip* clip, float speed) {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    State s;
    s.name = std::move(name);
    s.clip = clip;
    s.speed = std::isfinite(speed) ? speed : 1.0f;
    s.loop = clip && clip->wrapMode == WrapMode::Loop;
    layers[layer].states.push_back(std::move(s));
    return static_cast<int>(layers[layer].states.size() - 1);
}

RuntimeAnimatorController::Transition& RuntimeAnimatorController::AddTransition(int layer, int from, int to) {
    auto& list = layers.at(layer).states.at(from).transitions;
    list.push_back({});
    list.back().destination = to;
    return list.back();
}

RuntimeAnimatorController::Transition& RuntimeAnimatorController::AddAnyStateTransition(int layer, int to) {
    auto& list = layers.at(layer).anyStateTransitions;
    list.push_back({});
    list.back().destination = to;
    return list.back();
}

int RuntimeAnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int RuntimeAnimatorController::FindState(int layer, std::string_view name) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[layer].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<AnimationClip*> RuntimeAnimatorController::animationClips() const {
    std::vector<AnimationClip*> out;
    for (const auto& l : layers)
        for (const auto& s : l.states)
            if (s.clip && std::find(out.begin(), out.end(), s.clip.get()) == out.end()) out.push_back(s.clip);
    return out;
}

std::unique_ptr<RuntimeAnimatorController> RuntimeAnimatorController::FromJson(const json& doc,
                                                                               const std::string& label) {
    auto c = std::make_unique<RuntimeAnimatorController>();
    if (!doc.is_object()) {
        Debug::LogError(label + ": an animator file holds an object with 'parameters' and 'layers'");
        return c;
    }
    Reader reader{*c, label};
    reader.Parameters(doc.value("parameters", json::array()));
    const json& layers = doc.value("layers", json::array());
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].is_object()) reader.Layer(layers[i], i);
    if (c->layers.empty()) Debug::LogError(label + ": no layers");
    return c;
}
