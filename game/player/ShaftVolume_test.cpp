/*
 * Places a shaft at a known distance from a camera at the origin and reads the tint's alpha back
 * from its material. The visibility callbacks are called by hand, so the visible and hidden paths
 * can each be tested.
 */
#include "game/player/ShaftVolume.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace {

// One table row: the camera distance and the alpha it should give.
struct ShaftCase {
    const char* name;
    float distance;
    float alpha;
};

class ShaftFade : public ::testing::TestWithParam<ShaftCase> {};

// With the default multiplier of 100 the alpha is distance / 100, not clamped.
TEST_P(ShaftFade, AlphaGrowsWithDistance) {
    const ShaftCase c = GetParam();
    Engine engine;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    GameObject* shaft = GameObject::Create("Shaft");
    shaft->transform()->SetPosition(Vector3(0, 0, c.distance));
    auto* r = shaft->AddComponent<MeshRenderer>();
    r->material()->SetShader(Shader::Find("Particles/Additive"));
    r->material()->SetColor("_TintColor", Color(1, 0.9f, 0.7f, 0.3f));
    auto* volume = shaft->AddComponent<ShaftVolume>();
    // This step lets Start pick up the camera and the starting tint, so both must be in place
    // before it.
    engine.Step(1);
    volume->OnBecameVisible();
    engine.Step(1);
    EXPECT_FLOAT_EQ(volume->distance, c.distance);
    const Color tint = r->material()->GetColor("_TintColor");
    EXPECT_FLOAT_EQ(tint.a, c.alpha);
    // Red was 1 in the starting tint and must survive the alpha change.
    EXPECT_FLOAT_EQ(tint.r, 1.0f) << "the colour itself stays";
}

INSTANTIATE_TEST_SUITE_P(ShaftVolume, ShaftFade,
                         ::testing::Values(ShaftCase{"Fifty", 50, 0.5f}, ShaftCase{"Hundred", 100, 1.0f},
                                           ShaftCase{"TwoHundredIsNotClamped", 200, 2.0f}),
                         [](const ::testing::TestParamInfo<ShaftCase>& info) { return info.param.name; });

TEST(ShaftVolumeHidden, DoesNothingWhileOffScreen) {
    Engine engine;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    GameObject* shaft = GameObject::Create("Shaft");
    shaft->transform()->SetPosition(Vector3(0, 0, 50));
    auto* r = shaft->AddComponent<MeshRenderer>();
    r->material()->SetColor("_TintColor", Color(1, 1, 1, 0.3f));
    auto* volume = shaft->AddComponent<ShaftVolume>();
    engine.Step(1);
    // Clears canCompute, which makes Update return before it touches the material.
    volume->OnBecameInvisible();
    engine.Step(1);
    // An update at distance 50 would have written 50 / 100 = 0.5, so 0.3 shows that the tint was
    // left alone.
    EXPECT_FLOAT_EQ(r->material()->GetColor("_TintColor").a, 0.3f);
}

}  // namespace
