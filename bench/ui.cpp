// Cost of the interface pass: a heads-up canvas of images and texts, and an
// immediate-mode menu, stepped headless (layout, pointer events, draw lists).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void BuildHud(int elements) {
    GameObject* root = GameObject::Create("HUD");
    root->AddComponent<Canvas>();
    for (int i = 0; i < elements; ++i) {
        GameObject* go = GameObject::Create("Element" + std::to_string(i));
        go->transform()->SetParent(root->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        // Fills a 10 by 10 grid of anchors: element 37 lands at (0.7, 0.3). From 100 on the
        // positions repeat, so with 200 elements each spot holds two.
        rt->SetAnchorMin(Vector2((i % 10) / 10.0f, (i / 10 % 10) / 10.0f));
        rt->SetAnchorMax(rt->anchorMin());
        rt->SetSizeDelta(Vector2(80, 30));
        // Alternates the two kinds of content, so 50 elements give 25 radial images with buttons
        // and 25 rich-text labels.
        if (i % 2 == 0) {
            auto* image = go->AddComponent<Image>();
            image->imageType = Image::Type::Filled;
            image->fillMethod = Image::FillMethod::Radial360;
            image->SetFillAmount(0.7f);
            go->AddComponent<Button>();
        } else {
            go->AddComponent<Text>()->text = "<color=yellow>Score</color> " + std::to_string(i * 100);
        }
    }
}

void BM_CanvasFrame(benchmark::State& state) {
    Engine engine;
    BuildHud(static_cast<int>(state.range(0)));
    // Untimed frames, so work done once at the start stays out of the measurement.
    engine.Step(2);
    for (auto _ : state) engine.Step(1);
    // Counts elements, not frames, which makes the 50 and 200 runs comparable per element.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CanvasFrame)->Arg(50)->Arg(200);

class BenchMenu : public Behaviour {
  public:
    int clicks = 0;
    void OnGUI() override {
        // Rows are 30 apart and 26 high, leaving gaps of 4; the last button starts at y = 590.
        for (int i = 0; i < 20; ++i)
            if (GUI::Button(Rect(20, 20 + 30.0f * i, 200, 26), "Option " + std::to_string(i))) ++clicks;
    }
};

void BM_ImmediateModeMenu(benchmark::State& state) {
    Engine engine;
    GameObject::Create("Menu")->AddComponent<BenchMenu>();
    engine.Step(2);
    for (auto _ : state) engine.Step(1);
}
BENCHMARK(BM_ImmediateModeMenu);

}  // namespace

// Stands outside the unnamed namespace but still finds BenchMenu, since both are in one
// translation unit. The empty body registers no fields.
REGISTER_COMPONENT(BenchMenu, Behaviour) {}
BENCHMARK_MAIN();
