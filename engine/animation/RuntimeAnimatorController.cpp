/*
 * Builds animator state machines, either through the Add functions or from a JSON document, and
 * finds their parts by name. A loader registered at start-up leads from an asset name to FromJson,
 * which hands the document to Reader. Reader fills the controller with the same Add and Find
 * functions that code uses, and turns names into indices as it goes. That fixes the order:
 * parameters before layers, and in a layer its states before whatever refers to them.
 */
#include "engine/animation/RuntimeAnimatorController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Resources.h"
#include "engine/services/Debug.h"

REGISTER_ENUM(AnimatorControllerParameterType, "Float", "Int", "Bool", "Trigger");
REGISTER_ENUM(AnimatorConditionMode, "If", "IfNot", "Greater", "Less", "Equals", "NotEqual");
REGISTER_CLASS(RuntimeAnimatorController, Object) {}

namespace {

using json = nlohmann::json;

// Needs an exact match, case included. On a value that is not a string or an unknown name it
// returns false and leaves `out` untouched.
template <class E, size_t N>
bool ParseName(const json& v, const std::pair<const char*, E> (&names)[N], E& out) {
    if (!v.is_string()) return false;
    for (auto& [name, value] : names)
        if (v.get_ref<const std::string&>() == name) return out = value, true;
    return false;
}

// Reads a controller file; every problem is one error through `reader`, and the part it is in
// (a parameter, a state, a transition) is left out or keeps its default.
struct Reader {
    // Owned by FromJson; a Reader lives only during that call.
    RuntimeAnimatorController& c;
    ContentReader& reader;

    // The list member `key`, or an empty list (after an error when it is not a list).
    const json& List(const json& node, const char* key, const std::string& where) {
        // Static, because callers keep the returned reference while they walk the list.
        static const json kEmpty = json::array();
        const json* list = ContentReader::Member(node, key);
        if (!list) return kEmpty;
        if (list->is_array()) return *list;
        reader.Error(where, key, "expected a list, not " + ContentReader::Describe(*list));
        return kEmpty;
    }

    // A parameter's default: a number, or true/false for bools and triggers.
    float Default(const json& p, const std::string& where) {
        const json* v = ContentReader::Member(p, "default");
        float value = 0.0f;
        if (!v) return value;
        // Every parameter type stores its default as one float, so true becomes 1 and false 0.
        if (v->is_boolean()) return v->get<bool>() ? 1.0f : 0.0f;
        if (!ContentReader::ToFloat(*v, value))
            reader.Error(where, "default",
                         "expected a number, true or false, not " + ContentReader::Describe(*v));
        return value;
    }

    // A skipped entry takes no index: if entry 0 is bad, entry 1 becomes parameter 0. The rest of
    // the file refers to parameters by name, so the shift does not matter there.
    void Parameters(const json& list) {
        static const std::pair<const char*, AnimatorControllerParameterType> types[] = {
            {"Float", AnimatorControllerParameterType::Float},
            {"Int", AnimatorControllerParameterType::Int},
            {"Bool", AnimatorControllerParameterType::Bool},
            {"Trigger", AnimatorControllerParameterType::Trigger}};
        for (size_t i = 0; i < list.size(); ++i) {
            const json& p = list[i];
            std::string where = "parameter " + std::to_string(i);
            std::string name;
            AnimatorControllerParameterType type{};
            const json* typeValue = ContentReader::Member(p, "type");
            const json* nameValue = ContentReader::Member(p, "name");
            if (!nameValue || !ContentReader::ToText(*nameValue, name) || !typeValue ||
                !ParseName(*typeValue, types, type)) {
                reader.Error(where, "",
                             "a parameter needs a 'name' and a 'type' (Float, Int, Bool or Trigger)");
                continue;
            }
            c.AddParameter(name, type, Default(p, where + " '" + name + "'"));
        }
    }

    // Stops at the first condition that cannot be resolved. Those read before it stay in `t`, so
    // on false the caller must drop the whole transition; keeping it would leave it with fewer
    // conditions than the file gives it.
    bool Conditions(const json& list, RuntimeAnimatorController::Transition& t, const std::string& where) {
        static const std::pair<const char*, AnimatorConditionMode> modes[] = {
            {"If", AnimatorConditionMode::If},           {"IfNot", AnimatorConditionMode::IfNot},
            {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
            {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual}};
        for (const json& cj : list) {
            RuntimeAnimatorController::Condition cond;
            std::string param;
            reader.Read(cj, "parameter", param, where);
            cond.parameter = c.FindParameter(param);
            const json* mode = ContentReader::Member(cj, "mode");
            // A missing mode is accepted and keeps the default, If; only a mode that is present
            // but unknown fails.
            if (cond.parameter < 0 || (mode && !ParseName(*mode, modes, cond.mode))) {
                reader.Error(where, "conditions",
                             "a condition on '" + param +
                                 "' names no parameter or a bad mode; the transition is left out");
                return false;
            }
            reader.Read(cj, "threshold", cond.threshold, where);
            t.conditions.push_back(cond);
        }
        return true;
    }

    // Shared by ordinary and any-state transitions; false tells the caller to drop `t`. The
    // destination becomes an index here, so the layer's states must all have been added. Members
    // absent from the file keep the struct's defaults, such as a duration of 0.25.
    bool Transition(const json& tj, int layer, RuntimeAnimatorController::Transition& t,
                    const std::string& where) {
        std::string to;
        reader.Read(tj, "to", to, where);
        t.destination = c.FindState(layer, to);
        if (t.destination < 0) {
            reader.Error(where, "to", "names no state of the layer; the transition is left out");
            return false;
        }
        reader.Read(tj, "hasExitTime", t.hasExitTime, where);
        reader.Read(tj, "exitTime", t.exitTime, where);
        // A negative duration such as -0.5 becomes 0.
        if (reader.Read(tj, "duration", t.duration, where)) t.duration = std::max(0.0f, t.duration);
        reader.Read(tj, "fixedDuration", t.hasFixedDuration, where);
        reader.Read(tj, "offset", t.offset, where);
        reader.Read(tj, "canTransitionToSelf", t.canTransitionToSelf, where);
        if (!Conditions(List(tj, "conditions", where), t, where)) return false;
        // The entry is well formed, so it is kept and only a warning is logged.
        if (t.conditions.empty() && !t.hasExitTime) {
            Debug::LogWarning(reader.file() + ": " + where +
                              ": a transition without conditions needs an exit time; it never fires");
        }
        return true;
    }

    // Adds one state; the name is the only member it must have. Clip and speed go in through
    // AddState, and the rest is set on the stored state afterwards.
    void State(const json& sj, int layer, const std::string& where) {
        std::string name;
        if (!reader.Read(sj, "name", name, where)) {
            reader.Error(where, "states", "a state needs a 'name'");
            return;
        }
        std::string stateWhere = where + ", state '" + name + "'";
        AnimationClip* clip = nullptr;
        std::string clipName;
        // The clip is optional. Without one the state holds a null clip and starts with loop off.
        if (reader.Read(sj, "clip", clipName, stateWhere)) clip = Resources::Load<AnimationClip>(clipName);
        float speed = 1.0f;
        reader.Read(sj, "speed", speed, stateWhere);
        int s = c.AddState(layer, name, clip, speed);
        // Points into the layer's vector, so it may dangle once another state is added; use it
        // only within this call.
        auto& state = c.layers[layer].states[s];
        reader.Read(sj, "tag", state.tag, stateWhere);
        // Has to follow AddState, which sets loop from the clip's wrap mode; a value in the file
        // then overrides it.
        reader.Read(sj, "loop", state.loop, stateWhere);
        std::string speedParameter;
        if (reader.Read(sj, "speedParameter", speedParameter, stateWhere)) {
            // An unknown name stores -1, the same as having no speed parameter, so the state
            // itself is kept.
            state.speedParameter = c.FindParameter(speedParameter);
            if (state.speedParameter < 0)
                reader.Error(stateWhere, "speedParameter", "no parameter named '" + speedParameter + "'");
        }
    }

    // Works in passes: all states first, then the default state and the transitions, which find
    // states by name. A transition can therefore name any state of its layer, wherever that state
    // stands in the list.
    void Layer(const json& lj, size_t index) {
        std::string where = "layer " + std::to_string(index);
        std::string name = index == 0 ? std::string("Base Layer") : "Layer " + std::to_string(index);
        // The first layer has full weight unless the file says otherwise; later ones start at 0.
        float weight = index == 0 ? 1.0f : 0.0f;
        reader.Read(lj, "name", name, where);
        reader.Read(lj, "weight", weight, where);
        // `index` is the place in the file and `layer` the place in the controller. They differ
        // after a skipped entry: if entry 0 was no object, entry 1 becomes layer 0.
        int layer = c.AddLayer(name, weight);
        // Stays valid for the whole call, as nothing below adds a layer.
        auto& L = c.layers[layer];
        reader.Read(lj, "ikPass", L.ikPass, where);
        for (const json& m : List(lj, "mask", where)) {
            if (m.is_string())
                L.mask.push_back(m.get<std::string>());
            else
                reader.Error(where, "mask", "expected a path, not " + ContentReader::Describe(m));
        }
        for (const json& sj : List(lj, "states", where)) State(sj, layer, where);
        std::string defaultState;
        if (reader.Read(lj, "defaultState", defaultState, where)) {
            // Held in a local first, so that an unknown name leaves defaultState at 0 instead of
            // -1.
            int d = c.FindState(layer, defaultState);
            if (d < 0)
                reader.Error(where, "defaultState", "no state named '" + defaultState + "'");
            else
                L.defaultState = d;
        }
        const json& transitions = List(lj, "transitions", where);
        for (size_t i = 0; i < transitions.size(); ++i) {
            const json& tj = transitions[i];
            std::string tw = where + ", transition " + std::to_string(i);
            std::string fromName;
            reader.Read(tj, "from", fromName, tw);
            int from = c.FindState(layer, fromName);
            if (from < 0) {
                reader.Error(tw, "from", "names no state of the layer; the transition is left out");
                continue;
            }
            // A fresh object for each entry, so no values carry over from the one before, and a
            // refused transition disappears with its partly filled conditions.
            RuntimeAnimatorController::Transition t;
            if (Transition(tj, layer, t, tw))
                c.layers[layer].states[from].transitions.push_back(std::move(t));
        }
        // These have no source state, so they are stored on the layer and need no "from".
        const json& any = List(lj, "anyState", where);
        for (size_t i = 0; i < any.size(); ++i) {
            RuntimeAnimatorController::Transition t;
            if (Transition(any[i], layer, t, where + ", any-state transition " + std::to_string(i)))
                c.layers[layer].anyStateTransitions.push_back(std::move(t));
        }
    }
};

// The name "hero" leads to animators/hero.json in the content folder. Returns null when there is
// no such file or it yields no document; a document with mistakes in it still gives a controller.
std::unique_ptr<Object> LoadControllerAsset(const std::string& name) {
    std::string path = Resources::ContentPath("animators/" + name + ".json");
    if (!ContentReader::IsFile(path)) return nullptr;
    auto doc = ContentReader(path).ReadFile();
    if (!doc) return nullptr;
    auto controller = RuntimeAnimatorController::FromJson(*doc, path);
    controller->SetName(name);
    return controller;
}

// Exists for its initialiser, which registers the loader at start-up; the value itself is not
// read.
[[maybe_unused]] const bool g_controllerLoader = [] {
    Resources::RegisterLoader(TypeRegistry::Of<RuntimeAnimatorController>(), &LoadControllerAsset);
    return true;
}();

}  // namespace

// Names are unique: adding one again returns the first index and keeps the first type and default,
// even when the new ones differ. Conditions and states store these indices, so parameters must not
// be reordered or removed afterwards.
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

// Returns -1 and adds nothing when the layer does not exist. Duplicate names are accepted, but
// FindState then finds only the first.
int RuntimeAnimatorController::AddState(int layer, std::string name, AnimationClip* clip, float speed) {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    State s;
    s.name = std::move(name);
    s.clip = clip;
    // NaN or infinity becomes 1; zero and negative speeds are kept.
    s.speed = std::isfinite(speed) ? speed : 1.0f;
    s.loop = clip && clip->wrapMode == WrapMode::Loop;
    layers[layer].states.push_back(std::move(s));
    return static_cast<int>(layers[layer].states.size() - 1);
}

// A bad `layer` or `from` throws std::out_of_range, while `to` is stored as given. Set the
// remaining fields through the returned reference at once, since adding another transition or
// state may invalidate it.
RuntimeAnimatorController::Transition& RuntimeAnimatorController::AddTransition(int layer, int from, int to) {
    auto& list = layers.at(layer).states.at(from).transitions;
    list.push_back({});
    list.back().destination = to;
    return list.back();
}

// Like AddTransition, it throws on a bad layer, and its reference may dangle after the next call.
RuntimeAnimatorController::Transition& RuntimeAnimatorController::AddAnyStateTransition(int layer, int to) {
    auto& list = layers.at(layer).anyStateTransitions;
    list.push_back({});
    list.back().destination = to;
    return list.back();
}

// Returns the index of the exact match, or -1, the value that also marks an unset parameter in
// conditions and states.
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

// Lists each clip once, in order of first use, and skips states without one: clips A, B, A give A,
// B.
std::vector<AnimationClip*> RuntimeAnimatorController::animationClips() const {
    std::vector<AnimationClip*> out;
    for (const auto& l : layers)
        for (const auto& s : l.states)
            if (s.clip && std::find(out.begin(), out.end(), s.clip.get()) == out.end()) out.push_back(s.clip);
    return out;
}

// Never returns null: a document that is not an object gives an empty controller and an error, so
// the caller can use the result unchecked.
std::unique_ptr<RuntimeAnimatorController> RuntimeAnimatorController::FromJson(const json& doc,
                                                                               const std::string& label) {
    auto c = std::make_unique<RuntimeAnimatorController>();
    ContentReader reader(label);
    if (!doc.is_object()) {
        reader.Error("an animator file holds an object with 'parameters' and 'layers', not " +
                     ContentReader::Describe(doc));
        return c;
    }
    Reader read{*c, reader};
    // Must run before the layers, whose conditions and speed parameters are looked up among these.
    read.Parameters(read.List(doc, "parameters", {}));
    const json& layers = read.List(doc, "layers", {});
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].is_object())
            read.Layer(layers[i], i);
        else
            reader.Error("layer " + std::to_string(i), "",
                         "expected an object, not " + ContentReader::Describe(layers[i]));
    }
    // Also reached when the list had entries but none was an object.
    if (c->layers.empty()) reader.Error("no layers");
    return c;
}
