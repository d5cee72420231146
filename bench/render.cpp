// Cost of one frame with 2 000 primitives: the CPU side alone (culling,
// visibility callbacks, LOD) headless, building one camera's draw list, and
// the full GL path in a window (run under xvfb-run; the draw-call count is
// reported as a counter).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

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

}  // namespace

BENCHMARK_MAIN();
