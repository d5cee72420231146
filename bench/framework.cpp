// Cost of the framework foundation's hot paths: distance activation and spline walks.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/framework/foundation/GenericObjectBase.h"
#include "game/framework/foundation/GenericSplineFunction.h"

namespace {

// One HandleWorkingState call per object, half of them in range: reported per call.
void BM_HandleWorkingState(benchmark::State& state) {
    Engine engine;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();
    const int n = static_cast<int>(state.range(0));
    std::vector<GenericObjectBase*> objects;
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("Pedestrian");
        go->transform()->SetPosition({static_cast<float>(i % 80), 0.0f, 0.0f});
        objects.push_back(go->AddComponent<GenericObjectBase>());
    }
    engine.Step(1);
    for (auto _ : state)
        for (GenericObjectBase* o : objects) o->HandleWorkingState();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_HandleWorkingState)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A traffic-lane sized curve walked and read once per step: a table lookup.
void BM_SplineWalk(benchmark::State& state) {
    GenericSplineFunction spline;
    for (int i = 0; i < 100; ++i)
        spline.AddPoint({static_cast<float>(i), 0.0f, static_cast<float>(i % 7)}, i == 99);
    for (auto _ : state) {
        spline.Update(0.02f * 400.0f);
        benchmark::DoNotOptimize(spline.GetActualPoint());
    }
}
BENCHMARK(BM_SplineWalk);

// Building that curve: solve and sample 99 segments of 400 samples.
void BM_SplineBuild(benchmark::State& state) {
    GenericSplineFunction spline;
    for (auto _ : state) {
        spline.Clear();
        for (int i = 0; i < 100; ++i)
            spline.AddPoint({static_cast<float>(i), 0.0f, static_cast<float>(i % 7)}, i == 99);
        benchmark::DoNotOptimize(spline.pathCount);
    }
}
BENCHMARK(BM_SplineBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
