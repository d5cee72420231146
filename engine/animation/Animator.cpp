/*
 * Runs a controller's layered state machine and turns it into a pose. Each Step advances every
 * layer, firing clip events and taking transitions on the way, then blends the layers into the
 * transforms and finally lets IK correct the result. EnsureRuntime builds params_ and layers_ with
 * the same indices as the controller's own lists, so it has to come before they are indexed. State
 * times count in state lengths, not seconds: 1.5 is the middle of the second pass. Triggers, bools
 * and integers are all stored as floats in params_.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/services/Debug.h"

REGISTER_ENUM(AnimatorCullingMode, "AlwaysAnimate", "CullUpdateTransforms", "CullCompletely");
REGISTER_ENUM(AvatarIKGoal, "LeftFoot", "RightFoot", "LeftHand", "RightHand");

REGISTER_COMPONENT(Animator, Behaviour) {
    FIELDS(runtimeAnimatorController, avatar, speed, applyRootMotion, cullingMode, logWarnings);
    METHODS(StopPlayback, Rebind);
}

namespace {
using Type = AnimatorControllerParameterType;
// Two instant transitions whose conditions both hold could send a layer back and forth without
// end; this bounds the chain within one step.
constexpr int kMaxTransitionsPerStep = 4;

// Makes differently spelt bone names comparable: "Left_Upper Leg" and "LeftUpperLeg" both become
// "leftupperleg". The unsigned cast is needed because tolower is undefined for negative char
// values.
std::string Simplified(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '_' && c != '-' && c != '.')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Searches depth first, starting with t itself, and the first match wins. `wanted` must already
// have gone through Simplified.
Transform* FindByName(Transform* t, const std::string& wanted) {
    if (Simplified(t->gameObject()->name()) == wanted) return t;
    for (Transform* c : t->children())
        if (Transform* found = FindByName(c, wanted)) return found;
    return nullptr;
}
}  // namespace

// Works in unsigned arithmetic, where overflow wraps in a defined way; the final cast may give a
// negative number. Names differing only in case are hashed as different text.
int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return static_cast<int>(h);
}

// ---- set-up ----

void Animator::Awake() {
    blender_.SetOwnerLabel("Animator on '" + gameObject()->name() + "'");
}

void Animator::OnEnable() {
    if (auto* system = AnimationSystem::Get()) system->Add(this);
    EnsureRuntime();
}

void Animator::OnDisable() {
    if (auto* system = AnimationSystem::Get()) system->Remove(this);
}

void Animator::Rebind() {
    // Forgetting the controller makes EnsureRuntime rebuild everything, so parameters, current
    // states and layer weights return to their defaults. The bones are searched again as well,
    // which picks up a changed hierarchy.
    controller_ = nullptr;
    controllerRef_.Reset();
    bonesSearched_ = false;
    blender_.Rebind();
    EnsureRuntime();
}

// Rebuilds the run-time data when the controller has been swapped, and returns false when there is
// none. Parameter values and layer states do not survive a swap.
bool Animator::EnsureRuntime() {
    const Controller* c = runtimeAnimatorController.get();
    // The address alone is not enough: a new controller may lie where a destroyed one was, so the
    // reference must still be alive too.
    if (c == controller_ && (c == nullptr || controllerRef_)) return c != nullptr;
    controller_ = c;
    controllerRef_ = runtimeAnimatorController;
    params_.clear();
    layers_.clear();
    if (!c) return false;
    // A trigger starts lowered whatever default the controller gives it.
    for (const auto& p : c->parameters) params_.push_back(p.type == Type::Trigger ? 0.0f : p.defaultValue);
    for (const auto& l : c->layers) {
        // With three states, a default index of 5 becomes 2. A layer without states gets -1, which
        // AdvanceLayer and ApplyPose skip.
        LayerRun run;
        run.current =
            l.states.empty() ? -1 : std::clamp(l.defaultState, 0, static_cast<int>(l.states.size()) - 1);
        run.weight = l.defaultWeight;
        layers_.push_back(run);
    }
    // The base layer has full weight whatever the controller says; SetLayerWeight refuses to
    // change it and ApplyPose uses 1 for it.
    if (!layers_.empty()) layers_[0].weight = 1.0f;
    return true;
}

// ---- parameters ----

int Animator::Param(std::string_view name, const char* caller) const {
    int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0 && logWarnings &&
        std::find(reportedNames_.begin(), reportedNames_.end(), name) == reportedNames_.end()) {
        reportedNames_.emplace_back(name);
        Debug::LogWarning(std::string("Animator.") + caller + ": parameter '" + std::string(name) +
                          "' does not exist on '" + gameObject()->name() + "'");
    }
    return i;
}

void Animator::SetFloat(std::string_view name, float value) {
    EnsureRuntime();
    if (int i = Param(name, "SetFloat"); i >= 0 && std::isfinite(value)) params_[i] = value;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    EnsureRuntime();
    int i = Param(name, "SetFloat");
    if (i < 0 || !std::isfinite(value)) return;
    // Moves a fraction of the remaining distance. From 0 towards 10 with dampTime 0.1 and
    // deltaTime 0.02, k is 0.2 and the value goes to 2, then to 3.6. Without damping it jumps
    // straight to the target.
    float k = dampTime > 0.0f ? Mathf::Clamp01(deltaTime / dampTime) : 1.0f;
    params_[i] += (value - params_[i]) * k;
}

float Animator::GetFloat(std::string_view name) const {
    int i = Param(name, "GetFloat");
    return i >= 0 ? params_[i] : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    EnsureRuntime();
    // Kept as a float, which holds whole numbers exactly up to 16777216.
    if (int i = Param(name, "SetInteger"); i >= 0) params_[i] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    int i = Param(name, "GetInteger");
    return i >= 0 ? static_cast<int>(params_[i]) : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    EnsureRuntime();
    if (int i = Param(name, "SetBool"); i >= 0) params_[i] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    int i = Param(name, "GetBool");
    return i >= 0 && params_[i] != 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    EnsureRuntime();
    // Stays raised until a transition that tests it begins, or until ResetTrigger.
    if (int i = Param(name, "SetTrigger"); i >= 0) params_[i] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    EnsureRuntime();
    if (int i = Param(name, "ResetTrigger"); i >= 0) params_[i] = 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

// ---- states ----

const RuntimeAnimatorController::State* Animator::StateAt(int layer, int state) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size())) return nullptr;
    const auto& states = controller_->layers[layer].states;
    return state >= 0 && state < static_cast<int>(states.size()) ? &states[state] : nullptr;
}

// The result is always above zero, which the divisions in AdvanceLayer and CrossFadeInFixedTime
// rely on.
float Animator::StateLength(int layer, int state) const {
    const auto* s = StateAt(layer, state);
    float l = s && s->clip ? s->clip->length() : 0.0f;
    return l > 0.0f ? l : 1.0f;  // an empty state still takes time to pass
}

float Animator::StateSpeed(int layer, int state) const {
    const auto* s = StateAt(layer, state);
    if (!s) return 0.0f;
    // The parameter scales the state's own speed: 2 with a parameter of 0.5 gives 1. A negative
    // product runs the state backwards.
    float v = s->speed;
    if (s->speedParameter >= 0 && s->speedParameter < static_cast<int>(params_.size()))
        v *= params_[s->speedParameter];
    return v;
}

float Animator::ClipTime(int layer, int state, float normalized) const {
    const auto* s = StateAt(layer, state);
    if (!s || !s->clip) return 0.0f;
    float l = s->clip->length();
    // In a looping 2 s clip a normalized 2.25 gives 0.5 s, and -0.25 gives 1.5 s because floor
    // rounds down. A state that does not loop holds its first or last frame outside 0 to 1.
    if (s->loop) {
        float f = normalized - std::floor(normalized);
        return f * l;
    }
    return Mathf::Clamp01(normalized) * l;
}

// `layer` is both input and output: a negative value searches all layers, another value only that
// one. On failure neither `layer` nor `state` is changed.
bool Animator::FindState(std::string_view name, int& layer, int& state, const char* caller) const {
    if (!controller_) return false;
    std::string_view shortName = name;
    int only = layer;
    for (size_t i = 0; i < controller_->layers.size() && only < 0; ++i) {
        const std::string& ln = controller_->layers[i].name;
        // With a layer called "Upper", the name "Upper.Wave" searches only that layer for "Wave".
        // The prefix is read only when the caller gave no layer.
        if (name.size() > ln.size() && name.substr(0, ln.size()) == ln && name[ln.size()] == '.') {
            only = static_cast<int>(i);
            shortName = name.substr(ln.size() + 1);
        }
    }
    for (int l = 0; l < static_cast<int>(controller_->layers.size()); ++l) {
        if (only >= 0 && l != only) continue;
        int s = controller_->FindState(l, shortName);
        if (s >= 0) {
            layer = l;
            state = s;
            return true;
        }
    }
    if (logWarnings &&
        std::find(reportedNames_.begin(), reportedNames_.end(), name) == reportedNames_.end()) {
        reportedNames_.emplace_back(name);
        Debug::LogWarning(std::string("Animator.") + caller + ": state '" + std::string(name) +
                          "' could not be found on '" + gameObject()->name() + "'");
    }
    return false;
}

bool Animator::HasState(int layer, std::string_view state) const {
    return controller_ && controller_->FindState(layer, state) >= 0;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!EnsureRuntime()) return;
    int state = -1;
    if (!FindState(stateName, layer, state, "Play")) return;
    LayerRun& run = layers_[layer];
    // A non-finite time means the caller asked for no particular one. A state that is already
    // playing and not blending away then continues, so calling Play every frame does not restart
    // it.
    bool keep = !std::isfinite(normalizedTime) && run.current == state && run.next < 0;
    if (keep) return;
    run.current = state;
    run.time = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    // Drops a running transition, so the change takes effect without a blend.
    run.next = -1;
}

void Animator::StartTransition(int layer, int state, float seconds, float offset) {
    LayerRun& run = layers_[layer];
    // Already there or already on the way: repeated calls neither restart the blend nor rewind its
    // target.
    if (run.next == state || (run.next < 0 && run.current == state)) return;
    // Only two states can be blended at a time. The old source is dropped, and the former target
    // continues from its own time at full weight.
    if (run.next >= 0) {  // interrupted: the blend target becomes the source
        run.current = run.next;
        run.time = run.nextTime;
    }
    // Zero, negative and NaN durations switch at once.
    if (!(seconds > 0.0f)) {
        run.current = state;
        run.time = offset;
        run.next = -1;
        return;
    }
    run.next = state;
    run.nextTime = offset;
    run.elapsed = 0.0f;
    run.duration = seconds;
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    if (!EnsureRuntime()) return;
    int state = -1;
    if (!FindState(stateName, layer, state, "CrossFade")) return;
    const LayerRun& run = layers_[layer];
    // The duration is a share of the state being left: 0.25 during a 2 s state blends for 0.5 s.
    // The offset, in contrast, counts in lengths of the target state.
    float seconds = std::max(0.0f, normalizedDuration) * StateLength(layer, run.current);
    StartTransition(layer, state, seconds, std::isfinite(normalizedTimeOffset) ? normalizedTimeOffset : 0.0f);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer,
                                    float fixedTimeOffset) {
    if (!EnsureRuntime()) return;
    int state = -1;
    if (!FindState(stateName, layer, state, "CrossFadeInFixedTime")) return;
    // Seconds are turned into the target state's lengths, the unit of nextTime: 0.5 s into a 2 s
    // state is 0.25.
    float offset = std::isfinite(fixedTimeOffset) ? fixedTimeOffset / StateLength(layer, state) : 0.0f;
    StartTransition(layer, state, seconds, offset);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].next >= 0;
}

AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
    AnimatorStateInfo info;
    const auto* s = StateAt(layer, state);
    if (!s) return info;
    info.name = s->name;
    info.layerName = controller_->layers[layer].name;
    info.tag = s->tag;
    info.normalizedTime = time;
    info.speed = StateSpeed(layer, state);
    float clipLength = s->clip ? s->clip->length() : 0.0f;
    // Gives the time one pass takes at the present speed: a 2 s clip at speed 2 reports 1 s. At
    // speed 0 the plain clip length avoids a division by zero.
    info.length = info.speed != 0.0f ? clipLength / std::fabs(info.speed) : clipLength;
    info.loop = s->loop;
    info.shortNameHash = StringToHash(info.name);
    info.fullPathHash = StringToHash(info.layerName + "." + info.name);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    // Builds the layers if needed, so the default state can be read before the first Step.
    const_cast<Animator*>(this)->EnsureRuntime();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    return Info(layer, layers_[layer].current, layers_[layer].time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    return Info(layer, layers_[layer].next, layers_[layer].nextTime);
}

int Animator::layerCount() const {
    return static_cast<int>(layers_.size());
}

std::string Animator::GetLayerName(int layer) const {
    return controller_ && layer >= 0 && layer < static_cast<int>(controller_->layers.size())
               ? controller_->layers[layer].name
               : std::string();
}

int Animator::GetLayerIndex(std::string_view name) const {
    if (controller_)
        for (size_t i = 0; i < controller_->layers.size(); ++i)
            if (controller_->layers[i].name == name) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < static_cast<int>(layers_.size()) ? layers_[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureRuntime();
    if (layer > 0 && layer < static_cast<int>(layers_.size()) && std::isfinite(weight))
        layers_[layer].weight = Mathf::Clamp01(weight);
}

// ---- the machine ----

bool Animator::ConditionsMet(const Controller::Transition& t) const {
    for (const auto& c : t.conditions) {
        if (c.parameter < 0 || c.parameter >= static_cast<int>(params_.size())) return false;
        float v = params_[c.parameter];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v != 0.0f;
                break;
            case AnimatorConditionMode::IfNot:
                ok = v == 0.0f;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Both sides lose their fraction before the comparison, so a value of 2.7 equals a
                // threshold of 2.
                ok = static_cast<int>(v) == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                ok = static_cast<int>(v) != static_cast<int>(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const Controller::Transition& t, int layer, float previous, float now) const {
    // A transition with neither an exit time nor a condition has nothing to start it.
    if (!t.hasExitTime) return !t.conditions.empty();
    const auto* s = StateAt(layer, layers_[layer].current);
    float e = t.exitTime;
    if (s && s->loop && e < 1.0f) {
        // Once per loop, when the time passes the exit point of that loop.
        float k = std::floor(now - e);
        // With an exit time of 0.75, going from 1.7 to 1.8 gives k = 1, and 1.7 lies before 1.75,
        // so the point was passed in this step. Going from 1.8 to 1.9 does not count again. A
        // negative k means the first exit point still lies ahead.
        return k >= 0.0f && previous < k + e;
    }
    return now >= e;
}

// Starts a transition whose conditions have already been found true.
void Animator::Begin(int layer, const Controller::Transition& t) {
    // Only the transition actually taken consumes its triggers; the same trigger stays raised for
    // others until one of them begins.
    for (const auto& c : t.conditions)
        if (controller_->parameters[c.parameter].type == Type::Trigger) params_[c.parameter] = 0.0f;
    float seconds = t.hasFixedDuration ? t.duration : t.duration * StateLength(layer, layers_[layer].current);
    LayerRun& run = layers_[layer];
    // Handled here because StartTransition ignores a request for the state already playing. With a
    // duration, the state blends from its old time into a second run of itself.
    if (t.destination == run.current) {  // a transition to itself restarts the state
        run.next = -1;
        if (seconds <= 0.0f) {
            run.time = t.offset;
            return;
        }
        run.next = t.destination;
        run.nextTime = t.offset;
        run.elapsed = 0.0f;
        run.duration = seconds;
        return;
    }
    StartTransition(layer, t.destination, seconds, t.offset);
}

void Animator::EvaluateTransitions(int layer, float previous) {
    LayerRun& run = layers_[layer];
    // While a blend runs no further transition is considered; only Play and the CrossFade calls
    // can interrupt it.
    if (run.next >= 0) return;
    const auto& L = controller_->layers[layer];
    for (const auto& t : L.anyStateTransitions) {
        // Without this check a condition that stays true would restart the state again and again.
        if (t.destination == run.current && !t.canTransitionToSelf) continue;
        if (ConditionsMet(t) && (!t.hasExitTime || ExitTimeReached(t, layer, previous, run.time))) {
            Begin(layer, t);
            return;
        }
    }
    const auto* s = StateAt(layer, run.current);
    if (!s) return;
    // The transitions are tried in list order after the any-state ones, and the first that fits
    // wins.
    for (const auto& t : s->transitions) {
        if (ConditionsMet(t) && ExitTimeReached(t, layer, previous, run.time)) {
            Begin(layer, t);
            return;
        }
    }
}

void Animator::AdvanceLayer(int layer, float dt) {
    LayerRun& run = layers_[layer];
    if (run.current < 0) return;
    float previous = run.time;
    // Turns seconds into state lengths: 0.5 s at speed 1 in a 2 s state adds 0.25.
    run.time += dt * StateSpeed(layer, run.current) / StateLength(layer, run.current);
    FireEvents(layer, run.current, previous, run.time);
    if (run.next >= 0) {
        float nextPrevious = run.nextTime;
        run.nextTime += dt * StateSpeed(layer, run.next) / StateLength(layer, run.next);
        FireEvents(layer, run.next, nextPrevious, run.nextTime);
        // The blend runs on the layer's time and is not affected by the speeds of the two states.
        run.elapsed += dt;
        if (run.elapsed >= run.duration) {
            run.current = run.next;
            // The target has been running during the blend, so it takes over at its own time
            // without a jump.
            run.time = run.nextTime;
            run.next = -1;
        }
        return;
    }
    for (int i = 0; i < kMaxTransitionsPerStep && run.next < 0; ++i) {
        int before = run.current;
        EvaluateTransitions(layer, previous);
        // A blended transition leaves `current` as it was until the blend is over, so it ends the
        // chain, as does finding nothing to take.
        if (run.current == before) break;  // only instant transitions chain on
        // The new state has only just been entered, so its exit points are measured from its
        // starting time.
        previous = run.time;
    }
}

// Fires only while time moves forward; a paused or backward state sends no events.
void Animator::FireEvents(int layer, int state, float previous, float now) {
    const auto* s = StateAt(layer, state);
    if (!s || !s->clip || s->clip->events().empty() || now <= previous) return;
    float l = s->clip->length();
    if (l <= 0.0f) return;
    std::vector<AnimationEvent> events = s->clip->events();  // a handler may edit the clip
    Ref<GameObject> target(gameObject());
    // Events whose place in the pass lies in (from, to], or [from, to] when the pass is just entered.
    auto fire = [&](float from, float to, bool entering) {
        for (const auto& e : events) {
            float at = e.time / l;
            if ((at > from || (entering && at == from)) && at <= to && target)
                target->SendMessage(e.functionName, e.argument);
        }
    };
    if (!s->loop) {
        // Once a state that does not loop has passed its end, nothing more fires. The start is
        // included only in the step that leaves it.
        if (previous < 1.0f) fire(std::max(previous, 0.0f), std::min(now, 1.0f), previous <= 0.0f);
        return;
    }
    // From 0.9 to 1.2, the first round covers places after 0.9 up to 1, and the second covers 0 to
    // 0.2 with its start included. At most eight passes are handled in one step.
    float first = std::floor(previous);
    for (float k = first; k <= now && k < first + 8.0f; k += 1.0f)
        fire(k == first ? previous - k : 0.0f, std::min(now - k, 1.0f), k != first || previous <= 0.0f);
}

// Feeds the blender from the top layer down to the base, then writes the result to the transforms
// in one go.
void Animator::ApplyPose() {
    blender_.SetRoot(transform());
    for (int layer = static_cast<int>(layers_.size()) - 1; layer >= 0; --layer) {
        const LayerRun& run = layers_[layer];
        float w = layer == 0 ? 1.0f : run.weight;
        if (w <= 0.0f || run.current < 0) continue;
        const auto* mask =
            controller_->layers[layer].mask.empty() ? nullptr : &controller_->layers[layer].mask;
        // After 0.1 s of a 0.4 s blend t is 0.25, so the old state weighs 0.75 and the new one
        // 0.25 within their layer.
        float t = run.next >= 0 && run.duration > 0.0f ? Mathf::Clamp01(run.elapsed / run.duration) : 0.0f;
        blender_.BeginLayer();
        if (const auto* s = StateAt(layer, run.current); s && s->clip)
            blender_.Add(*s->clip, ClipTime(layer, run.current, run.time), 1.0f - t, mask);
        if (run.next >= 0)
            if (const auto* s = StateAt(layer, run.next); s && s->clip)
                blender_.Add(*s->clip, ClipTime(layer, run.next, run.nextTime), t, mask);
        blender_.EndLayer(w);
    }
    blender_.Apply();
}

void Animator::Step(float dt) {
    if (!EnsureRuntime() || playback_) return;
    // An event handler may destroy this component; the reference is checked after each layer,
    // before any member is touched again.
    Ref<Animator> self(this);
    // A non-finite speed counts as 0: time stands still, but the pose is still applied.
    float d = dt * (std::isfinite(speed) ? speed : 0.0f);
    for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
        AdvanceLayer(layer, d);
        if (!self) return;
    }
    ApplyPose();
    // Has to follow ApplyPose, since IK bends the bones from the pose just written.
    RunIK();
}

// ---- bones and IK ----

bool Animator::isHuman() const {
    return (avatar && avatar->isHuman) || const_cast<Animator*>(this)->GetBoneTransform(HumanBodyBones::Hips);
}

// The first call searches for all bones and remembers the misses as well, so a bone added later is
// found only after Rebind. A path from the avatar comes first; a name search below this transform
// is the fallback.
Transform* Animator::GetBoneTransform(HumanBodyBones bone) {
    int i = static_cast<int>(bone);
    if (i < 0 || i >= static_cast<int>(HumanBodyBones::LastBone)) return nullptr;
    if (!bonesSearched_) {
        bonesSearched_ = true;
        for (int b = 0; b < static_cast<int>(HumanBodyBones::LastBone); ++b) {
            auto hb = static_cast<HumanBodyBones>(b);
            Transform* t = nullptr;
            if (avatar && !avatar->bonePath(hb).empty()) t = transform()->Find(avatar->bonePath(hb));
            if (!t) t = FindByName(transform(), Simplified(Avatar::BoneName(hb)));
            bones_[b] = t;
        }
    }
    return bones_[i].get();
}

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
    goals_[static_cast<int>(goal)].position = position;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    // A non-finite weight switches the goal off.
    goals_[static_cast<int>(goal)].positionWeight = std::isfinite(weight) ? Mathf::Clamp01(weight) : 0.0f;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
    goals_[static_cast<int>(goal)].rotation = rotation;
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    goals_[static_cast<int>(goal)].rotationWeight = std::isfinite(weight) ? Mathf::Clamp01(weight) : 0.0f;
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    return goals_[static_cast<int>(goal)].position;
}
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
    return goals_[static_cast<int>(goal)].rotation;
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
    return goals_[static_cast<int>(goal)].positionWeight;
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
    return goals_[static_cast<int>(goal)].rotationWeight;
}
void Animator::SetLookAtPosition(const Vector3& position) {
    // A world-space point, as SolveLookAt subtracts the bone's world position from it.
    lookAtPosition_ = position;
}
void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                               float clampWeight) {
    float v[5] = {weight, bodyWeight, headWeight, eyesWeight, clampWeight};
    for (int i = 0; i < 5; ++i) lookAt_[i] = std::isfinite(v[i]) ? Mathf::Clamp01(v[i]) : 0.0f;
}

void Animator::RunIK() {
    bool any = false;
    for (size_t layer = 0; layer < layers_.size(); ++layer) {
        if (!controller_->layers[layer].ikPass) continue;
        any = true;
        Ref<GameObject> go(gameObject());
        // Walks a copy, because a callback may add or remove components.
        for (Component* c : std::vector<Component*>(gameObject()->components())) {
            if (!go) return;
            c->OnAnimatorIK(static_cast<int>(layer));
        }
    }
    // Goals are solved once, after all layers have had their callbacks, so a later layer can
    // overwrite what an earlier one set.
    if (!any) return;
    // Comes before the limbs because turning the chest can carry the arms along; the hands are
    // then placed from where the arms end up.
    SolveLookAt();
    for (int g = 0; g < 4; ++g) SolveLimb(static_cast<AvatarIKGoal>(g));
    // Goals hold for one frame: OnAnimatorIK sets them again.
    for (Goal& goal : goals_) goal.positionWeight = goal.rotationWeight = 0.0f;
    // The overall weight multiplies the others, so clearing it alone switches the look-at off.
    lookAt_[0] = 0.0f;
}

// Places the end of a two-bone limb by bending the middle joint until the end is as far from the
// root joint as the target, then swinging the whole limb towards the target. A limb with a missing
// bone is left alone.
void Animator::SolveLimb(AvatarIKGoal goal) {
    // The goal's value picks the row; each row runs from the root joint to the end.
    static const HumanBodyBones chains[4][3] = {
        {HumanBodyBones::LeftUpperLeg, HumanBodyBones::LeftLowerLeg, HumanBodyBones::LeftFoot},
        {HumanBodyBones::RightUpperLeg, HumanBodyBones::RightLowerLeg, HumanBodyBones::RightFoot},
        {HumanBodyBones::LeftUpperArm, HumanBodyBones::LeftLowerArm, HumanBodyBones::LeftHand},
        {HumanBodyBones::RightUpperArm, HumanBodyBones::RightLowerArm, HumanBodyBones::RightHand}};
    const Goal& g = goals_[static_cast<int>(goal)];
    if (g.positionWeight <= 0.0f && g.rotationWeight <= 0.0f) return;
    const auto& chain = chains[static_cast<int>(goal)];
    Transform* upper = GetBoneTransform(chain[0]);
    Transform* lower = GetBoneTransform(chain[1]);
    Transform* end = GetBoneTransform(chain[2]);
    if (!upper || !lower || !end) return;
    if (g.positionWeight > 0.0f) {
        Vector3 a = upper->position(), b = lower->position(), c = end->position();
        // A partial weight moves the target, not the angles: at 0.5 the limb reaches for the point
        // halfway between the animated position and the goal.
        Vector3 target = Vector3::Lerp(c, g.position, g.positionWeight);
        float la = (b - a).magnitude(), lb = (c - b).magnitude();
        if (la > 1e-5f && lb > 1e-5f) {
            // For two bones of length 1 and a target 3 away, reach becomes 1.9999, so the limb
            // stretches almost straight and falls short. The margins keep the triangle from
            // collapsing.
            float reach = Mathf::Clamp((target - a).magnitude(), std::fabs(la - lb) + 1e-4f, la + lb - 1e-4f);
            // The law of cosines gives the joint angle: with both bones 1 and a reach of 1.414 the
            // cosine is 0, so 90 degrees. The clamp catches rounding that acos would turn into
            // NaN.
            float cosine = Mathf::Clamp((la * la + lb * lb - reach * reach) / (2 * la * lb), -1.0f, 1.0f);
            float desired = std::acos(cosine) * Mathf::Rad2Deg;
            Vector3 ba = a - b, bc = c - b;
            float current = Vector3::Angle(ba, bc);
            Vector3 axis = Vector3::Cross(ba, bc);
            if (axis.magnitude() < 1e-5f)
                axis = upper->right();  // a straight limb bends about its own side axis
            axis.Normalize();
            float delta = desired - current;
            Quaternion best = Quaternion::identity;
            float bestScore = INFINITY;
            // Tries both directions of the turn. The factor of 1000 makes the joint angle decide,
            // and the distance to the target settles near ties.
            for (float sign : {1.0f, -1.0f}) {
                Quaternion r = Quaternion::AngleAxis(sign * delta, axis);
                Vector3 bent = r * bc;
                float angleError = std::fabs(Vector3::Angle(ba, bent) - desired);
                float score = angleError * 1000.0f + ((b + bent) - target).magnitude();
                if (score < bestScore) {
                    bestScore = score;
                    best = r;
                }
            }
            lower->SetRotation(best * lower->rotation());
            // Read only after the lower bone has turned, since the swing must start from where the
            // end now is.
            Vector3 reached = end->position() - a;
            upper->SetRotation(Quaternion::FromToRotation(reached, target - a) * upper->rotation());
        }
    }
    // Comes last, because turning the upper and lower bones also turns the end.
    if (g.rotationWeight > 0.0f)
        end->SetRotation(Quaternion::Slerp(end->rotation(), g.rotation, g.rotationWeight));
}

void Animator::SolveLookAt() {
    float weight = lookAt_[0];
    if (weight <= 0.0f) return;
    auto turn = [&](Transform* bone, float w) {
        if (!bone || w <= 0.0f) return;
        Vector3 to = lookAtPosition_ - bone->position();
        if (to.magnitude() < 1e-5f) return;
        // The clamp weight limits how far the bone turns away from where the pose points it.
        float limit = Mathf::Lerp(180.0f, 0.0f, lookAt_[4]);
        Quaternion full = Quaternion::FromToRotation(bone->forward(), to);
        float angle = Quaternion::Angle(Quaternion::identity, full);
        // With a clamp weight of 0.5 the limit is 90 degrees, so a target 120 degrees away gives a
        // scale of 0.75 and a full weight turns the bone by 90.
        float scale = angle > limit && angle > 0.0f ? limit / angle : 1.0f;
        if (lookAt_[4] >= 1.0f) return;
        bone->SetRotation(Quaternion::Slerp(Quaternion::identity, full, w * scale) * bone->rotation());
    };
    // The chest turns first and takes half the body weight; the head then covers its share of what
    // is left from its new direction.
    turn(GetBoneTransform(HumanBodyBones::Chest), weight * lookAt_[1] * 0.5f);
    turn(GetBoneTransform(HumanBodyBones::Head), weight * lookAt_[2]);
}
