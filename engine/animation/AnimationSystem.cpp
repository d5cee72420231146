/*
 * Holds the enabled players and steps them once a frame, all Animations before all Animators, so
 * an Animator's pose is written later. Remove only empties a slot, and the next Step erases empty
 * slots before it walks copies of the lists.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

REGISTER_ENGINE_MODULE(AnimationSystem, 300);

namespace {
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    for (auto& r : list)
        if (r.get() == item) return;
    list.emplace_back(item);
}
template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T* item) {
    for (auto& r : list)
        if (r.get() == item) r.Reset();
}
}  // namespace

AnimationSystem::AnimationSystem(Engine&) {}

AnimationSystem* AnimationSystem::Get() {
    Engine* e = Engine::current();
    // Null when no engine is current, so callers test the result.
    return e ? e->GetModule<AnimationSystem>() : nullptr;
}

void AnimationSystem::Add(Animation* animation) {
    AddOnce(animations_, animation);
}
void AnimationSystem::Remove(Animation* animation) {
    RemoveFrom(animations_, animation);
}
void AnimationSystem::Add(Animator* animator) {
    AddOnce(animators_, animator);
}
void AnimationSystem::Remove(Animator* animator) {
    RemoveFrom(animators_, animator);
}

void AnimationSystem::AfterUpdate() {
    Step(Time::deltaTime());
}

void AnimationSystem::Step(float dt) {
    std::erase_if(animations_, [](const Ref<Animation>& a) { return !a; });
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
    // Copies: an animation event may add or remove players.
    auto animations = animations_;
    for (auto& a : animations)
        if (a && a->isActiveAndEnabled()) a->Step(dt);
    // Copied only after the Animations have run, so an Animator added by one of their events is
    // stepped in the same frame.
    auto animators = animators_;
    for (auto& a : animators) {
        if (!a || !a->isActiveAndEnabled()) continue;
        // A culled Animator gets no time at all: it resumes where it stopped instead of catching
        // up.
        if (a->cullingMode == AnimatorCullingMode::CullCompletely && isVisible && !isVisible(a->gameObject()))
            continue;
        a->Step(dt);
    }
}
