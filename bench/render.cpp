// Cost of one frame with 2 000 primitives: the CPU side alone (culling,
// visibility callbacks, LOD) headless, building one camera's draw list, and
// the full GL path in a window (run under xvfb-run; the draw-call count is
// reported as a counter).
//
// A generated city of 5 000 static boxes: merging them at load, the draw list
// with and without static batching, and the window's frame with batching and
// sun shadows each on or off (draw calls as a counter; the shadow pass's share
// is the difference between the shadowed and unshadowed frames).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/StaticBatcher.h"

namespace {

constexpr int kPrimitives = 2000;

// A 50 × 40 field of mixed primitives in front of the camera, sharing four materials.
void BuildField() {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 30, -40});
    camGo->transform()->LookAt({0, 0, 30});
    camGo->AddComponent<Camera>()->farClipPlane = 500.0f;
    GameObject::Create("Sun")->AddComponent<Light>()->type = LightType::Directional;
    const PrimitiveType kinds[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cylinder,
                                   PrimitiveType::Capsule};
    const Color colours[] = {Color::red, Color::green, Color::blue, Color::yellow};
    std::vector<Material*> materials;
    for (const Color& c : colours) {
        Material* m = World::current().CreateAsset<Material>();
        m->SetColor(c);
        materials.push_back(m);
    }
    for (int i = 0; i < kPrimitives; ++i) {
        GameObject* go = GameObject::CreatePrimitive(kinds[i % 4]);
        go->transform()->SetPosition(
            {static_cast<float>(i % 50 - 25) * 1.5f, 0, static_cast<float>(i / 50) * 1.5f});
        go->GetComponent<MeshRenderer>()->SetSharedMaterial(materials[(i / 4) % 4]);
    }
}

void BM_Frame2000Headless(benchmark::State& state) {
    Engine engine;
    BuildField();
    engine.Step();
    for (auto _ : state) engine.Step();
    state.counters["renderers"] = kPrimitives;
}
BENCHMARK(BM_Frame2000Headless)->Unit(benchmark::kMillisecond);

void BM_BuildDrawList2000(benchmark::State& state) {
    Engine engine;
    BuildField();
    engine.Step();
    DrawListBuilder builder(World::current());
    Camera* camera = Camera::main();
    size_t items = 0;
    for (auto _ : state) {
        DrawList list = builder.Build(*camera);
        items = list.items.size();
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_BuildDrawList2000)->Unit(benchmark::kMillisecond);

void BM_Frame2000Window(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run -a -s \"-screen 0 1280x720x24\"");
        return;
    }
    Engine engine(EngineOptions{.headless = false});
    if (Platform::isHeadless()) {
        state.SkipWithError("no OpenGL 3.3 window");
        return;
    }
    BuildField();
    engine.Step();
    for (auto _ : state) engine.Step();
    state.counters["draw_calls"] = Graphics::drawCallsLastFrame();
}
BENCHMARK(BM_Frame2000Window)->Unit(benchmark::kMillisecond);

// ---- the generated city ----

constexpr int kCityColumns = 100;
constexpr int kCityRows = 50;
constexpr float kCityBlock = 6.0f;
constexpr int kCityMaterials = 8;

// 100 × 50 boxes of varied heights on a 6 m grid, eight materials, a camera
// over the near edge looking across, and the sun with soft shadows.
void BuildCity(bool isStatic) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 40, -40});
    camGo->transform()->LookAt({0, 0, 120});
    camGo->AddComponent<Camera>()->farClipPlane = 500.0f;
    GameObject* sunGo = GameObject::Create("Sun");
    sunGo->transform()->SetEulerAngles({50, 30, 0});
    auto* sun = sunGo->AddComponent<Light>();
    sun->type = LightType::Directional;
    sun->shadows = LightShadows::Soft;
    std::vector<Material*> materials;
    for (int i = 0; i < kCityMaterials; ++i) {
        Material* m = World::current().CreateAsset<Material>();
        float shade = 0.4f + 0.07f * static_cast<float>(i);
        m->SetColor(Color(shade, shade * 0.9f, shade * 0.8f, 1));
        materials.push_back(m);
    }
    for (int row = 0; row < kCityRows; ++row)
        for (int col = 0; col < kCityColumns; ++col) {
            int i = row * kCityColumns + col;
            float height = 3.0f + static_cast<float>((i * 7919) % 23);
            GameObject* go = GameObject::CreatePrimitive(PrimitiveType::Cube);
            go->transform()->SetPosition({(static_cast<float>(col) - kCityColumns / 2.0f) * kCityBlock,
                                          height / 2.0f, static_cast<float>(row) * kCityBlock});
            go->transform()->SetLocalScale({4, height, 4});
            // The frame should time drawing, not 5 000 colliders in the physics step.
            Object::DestroyImmediate(go->GetComponent<BoxCollider>());
            auto* r = go->GetComponent<MeshRenderer>();
            r->SetSharedMaterial(materials[(i * 31) % kCityMaterials]);
            r->isStatic = isStatic;
        }
}

void BM_CityStaticBatchBuild(benchmark::State& state) {
    Engine engine;
    BuildCity(true);
    engine.Step();
    StaticBatcher& batcher = RenderPipeline::instance()->drawLists().staticBatches();
    size_t batches = 0;
    for (auto _ : state) {
        batcher.Clear();
        batcher.Build();
        batches = batcher.batches().size();
    }
    state.counters["boxes"] = kCityColumns * kCityRows;
    state.counters["batches"] = static_cast<double>(batches);
}
BENCHMARK(BM_CityStaticBatchBuild)->Unit(benchmark::kMillisecond);

// Arg: 1 with static batching, 0 without.
void BM_CityDrawList(benchmark::State& state) {
    bool batched = state.range(0) != 0;
    Engine engine;
    BuildCity(batched);
    StaticBatcher::CombineStatic();
    engine.Step();
    DrawListBuilder& builder = RenderPipeline::instance()->drawLists();
    Camera* camera = Camera::main();
    size_t items = 0, casters = 0;
    for (auto _ : state) {
        DrawList list = builder.Build(*camera);
        items = list.items.size();
        casters = list.shadow.casters.size();
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["draw_items"] = static_cast<double>(items);
    state.counters["shadow_casters"] = static_cast<double>(casters);
}
BENCHMARK(BM_CityDrawList)->ArgName("batched")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Args: batching (0/1), sun shadows (0/1).
void BM_CityFrameWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run -a -s \"-screen 0 1280x720x24\"");
        return;
    }
    Engine engine(EngineOptions{.headless = false});
    if (Platform::isHeadless()) {
        state.SkipWithError("no OpenGL 3.3 window");
        return;
    }
    BuildCity(state.range(0) != 0);
    StaticBatcher::CombineStatic();
    if (state.range(1) == 0) QualitySettings::SetShadowDistance(0.0f);
    engine.Step(2);
    for (auto _ : state) engine.Step();
    state.counters["draw_calls"] = Graphics::drawCallsLastFrame();
}
BENCHMARK(BM_CityFrameWindow)
    ->ArgNames({"batched", "shadows"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
