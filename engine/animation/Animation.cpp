/*
 * Turns the component's clips into named playback states and mixes the playing ones into one pose.
 * The states live in states_, which EnsureStates fills on first need; Play, CrossFade, Blend and
 * Stop work on those states, and the pose is written when Step or Sample reaches ApplyPose. Step
 * advances the states, poses, and then stops those that ended. OnEnable and OnDisable join and
 * leave the AnimationSystem.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <map>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"

REGISTER_ENUM(PlayMode, "StopSameLayer", "StopAll");

REGISTER_COMPONENT(Animation, Behaviour) {
    FIELDS(clip, clips, playAutomatically, wrapMode, animatePhysics);
    // Stop and Rewind are overloaded, so the casts pick the versions without arguments.
    type.Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop))
        .Method("Rewind", static_cast<void (Animation::*)()>(&Animation::Rewind));
    METHODS(Sample);
}

void Animation::EnsureStates() {
    if (statesBuilt_) return;
    // Set before adding, because add calls GetState, which calls back into EnsureStates and would
    // otherwise recurse without end. The default clip goes first; null clips and names already
    // taken are skipped.
    statesBuilt_ = true;
    auto add = [&](AnimationClip* c) {
        if (c && !GetState(c->name()))
            states_.push_back(std::make_unique<AnimationState>(*this, c->name(), c));
    };
    add(clip);
    for (auto& c : clips) add(c);
}

const std::vector<std::unique_ptr<AnimationState>>& Animation::states() {
    EnsureStates();
    return states_;
}

// The pointer stays valid while other clips are added, as each state has its own allocation, but
// dangles once RemoveClip or AddClip replaces that name.
AnimationState* Animation::GetState(std::string_view name) {
    EnsureStates();
    for (auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

AnimationState* Animation::Find(std::string_view name, const char* caller) {
    AnimationState* s = GetState(name);
    if (!s)
        Debug::LogWarning(std::string("Animation.") + caller + ": the animation state '" + std::string(name) +
                          "' could not be found on '" + gameObject()->name() + "'");
    return s;
}

// Being const, it cannot build the states, so until they exist it searches the clip fields
// instead. Afterwards only the states count, and a removed clip is no longer found.
AnimationClip* Animation::GetClip(std::string_view name) const {
    for (auto& s : states_)
        if (s->name() == name) return s->clip();
    if (!statesBuilt_) {
        if (clip && clip->name() == name) return clip;
        for (auto& c : clips)
            if (c && c->name() == name) return c;
    }
    return nullptr;
}

void Animation::AddClip(AnimationClip* newClip, std::string_view name) {
    if (!newClip) {
        Debug::LogWarning("Animation.AddClip: null clip for '" + std::string(name) + "'");
        return;
    }
    EnsureStates();
    RemoveClip(name);
    states_.push_back(std::make_unique<AnimationState>(*this, std::string(name), newClip));
}

void Animation::RemoveClip(std::string_view name) {
    EnsureStates();
    std::erase_if(states_, [&](const std::unique_ptr<AnimationState>& s) { return s->name() == name; });
}

void Animation::SetWrapMode(WrapMode mode) {
    wrapMode = mode;
    for (auto& s : states()) s->SetWrapMode(mode);
}

// Leaves keep and disabled states alone. StopSameLayer also spares other layers; a fade of zero
// stops the rest at once.
void Animation::StopOthers(const AnimationState* keep, PlayMode mode, float fade) {
    for (auto& s : states_) {
        if (s.get() == keep || !s->enabled()) continue;
        if (mode == PlayMode::StopSameLayer && s->layer() != keep->layer()) continue;
        if (fade > 0.0f)
            s->FadeTo(0.0f, fade, true);
        else
            s->Stop();
    }
}

bool Animation::Play(PlayMode mode) {
    AnimationClip* c = clip;
    if (!c) return false;
    if (!GetState(c->name())) AddClip(c, c->name());  // the default clip was set after start-up
    return Play(c->name(), mode);
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* s = Find(name, "Play");
    if (!s) return false;
    StopOthers(s, mode, 0.0f);
    s->StartPlaying();
    s->SetWeight(1.0f);
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    AnimationState* s = Find(name, "CrossFade");
    if (!s) return;
    // A state that was not playing fades in from nothing, while one already playing keeps its
    // current weight as the starting point.
    if (!s->enabled()) s->SetWeight(0.0f);
    s->StartPlaying();
    s->FadeTo(1.0f, fadeLength, false);
    StopOthers(s, mode, fadeLength);
}

// Unlike CrossFade, leaves the other states running at their own weights.
void Animation::Blend(std::string_view name, float targetWeight, float fadeLength) {
    AnimationState* s = Find(name, "Blend");
    if (!s) return;
    if (!s->enabled()) s->SetWeight(0.0f);
    s->StartPlaying();
    s->FadeTo(targetWeight, fadeLength, false);
}

void Animation::Stop() {
    for (auto& s : states()) s->Stop();
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = Find(name, "Stop")) s->Stop();
}

void Animation::Rewind() {
    for (auto& s : states()) s->SetTime(0.0f);
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = Find(name, "Rewind")) s->SetTime(0.0f);
}

// Does not build the states, so it answers false before they exist.
bool Animation::IsPlaying(std::string_view name) const {
    for (auto& s : states_)
        if (s->name() == name) return s->enabled();
    return false;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->enabled(); });
}

void Animation::ApplyPose() {
    blender_.SetRoot(transform());
    std::vector<AnimationState*> playing;
    for (auto& s : states_)
        if (s->enabled() && s->clip() && s->weight() > 0.0f) playing.push_back(s.get());
    // With nothing to play, no pose is applied.
    if (playing.empty()) return;
    // Puts higher layers first and keeps the states_ order within a layer. Layers 0, 2, 0 become
    // 2, 0, 0: one blender pass with one clip, then one with two.
    std::stable_sort(playing.begin(), playing.end(),
                     [](auto* a, auto* b) { return a->layer() > b->layer(); });
    for (size_t i = 0; i < playing.size();) {
        int layer = playing[i]->layer();
        blender_.BeginLayer();
        for (; i < playing.size() && playing[i]->layer() == layer; ++i)
            blender_.Add(*playing[i]->clip(), playing[i]->SampleTime(), playing[i]->weight());
        blender_.EndLayer(1.0f);
    }
    blender_.Apply();
}

void Animation::Sample() {
    EnsureStates();
    ApplyPose();
}

void Animation::Step(float dt) {
    EnsureStates();
    Ref<Animation> self(this);
    std::vector<AnimationState*> ended;
    // Goes by index because an event fired in Advance may add a clip and reallocate states_.
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState* s = states_[i].get();
        // A disabled state that is still fading must advance too.
        if (!s->enabled() && !s->fading()) continue;
        if (!s->Advance(dt, gameObject())) ended.push_back(s);
        if (!self) return;  // an event destroyed us
    }
    ApplyPose();
    // Stopped only after the pose, since ApplyPose skips disabled states and would lose the clip's
    // final sample.
    for (AnimationState* s : ended) s->Stop();
}

void Animation::Awake() {
    EnsureStates();
    blender_.SetOwnerLabel("Animation on '" + gameObject()->name() + "'");
}

void Animation::OnEnable() {
    if (auto* system = AnimationSystem::Get()) system->Add(this);
    // States still enabled from before a disable carry on instead of restarting the default clip.
    if (playAutomatically && clip && !isPlaying()) Play();
}

void Animation::OnDisable() {
    if (auto* system = AnimationSystem::Get()) system->Remove(this);
}
