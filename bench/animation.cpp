// Cost of sampling 200 primitive humanoid rigs per frame, with clip players
// (cross-fading between walk and run) and with state machines.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"

namespace {

// The environment variable wins. Otherwise the path is worked out from this source file, two
// levels up and then into content, so it does not depend on a fixed install folder.
std::string ContentDir() {
    if (const char* env = std::getenv("DEADCITY_CONTENT")) return env;
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "content").string();
}

constexpr int kRigs = 200;

void BM_Sample200RigsWithClips(benchmark::State& state) {
    Engine engine(EngineOptions{.contentDir = ContentDir()});
    // Loaded after the engine is made and before the timed loop, so neither loading nor creating
    // the rigs counts in the result.
    GameObject* prefab = Resources::Load<GameObject>("HumanoidRig");
    if (!prefab) {
        state.SkipWithError("HumanoidRig prefab not found");
        return;
    }
    std::vector<Animation*> players;
    for (int i = 0; i < kRigs; ++i) {
        GameObject* rig =
            Object::Instantiate(prefab, Vector3(static_cast<float>(i), 0, 0), Quaternion::identity);
        auto* animation = rig->GetComponent<Animation>();
        animation->GetState("walk")->SetWrapMode(WrapMode::Loop);
        animation->Play("walk");
        // Spreads the rigs over the walk, from 0 s for the first to 1.99 s for the last, so they
        // do not all sample the same moment.
        animation->GetState("walk")->SetTime(0.01f * i);
        players.push_back(animation);
    }
    AnimationSystem* system = engine.GetModule<AnimationSystem>();
    int frame = 0;
    for (auto _ : state) {
        // Once per simulated second all rigs switch clips: frame 60 fades to "run", frame 120 back
        // to "walk". A fade of 0.3 s spans 18 steps, so the average mixes steps with and without
        // blending.
        if (++frame % 60 == 0)
            for (size_t i = 0; i < players.size(); ++i)
                players[i]->CrossFade(frame % 120 ? "run" : "walk", 0.3f);
        system->Step(1.0f / 60.0f);
    }
    state.counters["rigs"] = kRigs;
}
BENCHMARK(BM_Sample200RigsWithClips)->Unit(benchmark::kMicrosecond);

void BM_Sample200RigsWithAnimators(benchmark::State& state) {
    Engine engine(EngineOptions{.contentDir = ContentDir()});
    GameObject* prefab = Resources::Load<GameObject>("HumanoidRig");
    auto* controller = Resources::Load<RuntimeAnimatorController>("Humanoid");
    if (!prefab || !controller) {
        state.SkipWithError("HumanoidRig prefab or Humanoid controller not found");
        return;
    }
    std::vector<Animator*> animators;
    for (int i = 0; i < kRigs; ++i) {
        GameObject* rig =
            Object::Instantiate(prefab, Vector3(static_cast<float>(i), 0, 0), Quaternion::identity);
        // The rig's clip player is switched off so that the Animator added next is what drives it.
        rig->GetComponent<Animation>()->SetEnabled(false);
        auto* animator = rig->AddComponent<Animator>();
        animator->runtimeAnimatorController = controller;
        animators.push_back(animator);
    }
    AnimationSystem* system = engine.GetModule<AnimationSystem>();
    int frame = 0;
    for (auto _ : state) {
        // The rig's index shifts the parity, so half the rigs walk while the others do not. At
        // frame 45 the odd rigs get true, at frame 90 the even ones, which keeps transitions going
        // in both directions.
        if (++frame % 45 == 0)
            for (size_t i = 0; i < animators.size(); ++i)
                animators[i]->SetBool("Walk", (frame / 45 + i) % 2 == 0);
        system->Step(1.0f / 60.0f);
    }
    state.counters["rigs"] = kRigs;
}
BENCHMARK(BM_Sample200RigsWithAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
