#include "game/framework/foundation/GenericLoadingBar.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"

namespace {

TEST(LoadingBar, KeepsTheBackgroundLoadForItsBar) {
    Engine engine;
    auto* bar = GameObject::Create("Loading")->AddComponent<GenericLoadingBar>();
    bar->StartRoutine(bar->LoadALevel("daynight"));
    // The bar goes with its scene when the new one comes in: the operation is watched from here.
    const std::shared_ptr<AsyncOperation> load = bar->async;
    ASSERT_TRUE(load);
    for (int i = 0; i < 600 && !load->isDone; ++i) engine.Step(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    RenderSettings::Reset();
}

}  // namespace
