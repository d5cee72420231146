#include "game/weapons/FadeOutDecals.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/npc/KelObjectPool.h"

namespace {

constexpr int kFps = 60;

// A pooled mark object (the parent) with its visible child, placed on a wall and started.
class MarkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pool = GameObject::Create("Object pool")->AddComponent<KelObjectPool>();
        mark = GameObject::Create("Bullet Mark");
        GameObject* visible = GameObject::Create("Mark");
        visible->transform()->SetParent(mark->transform(), false);
        renderer = visible->AddComponent<MeshRenderer>();
        renderer->material()->SetColor(Color(0.2f, 0.2f, 0.2f, 0.0f));
        fade = visible->AddComponent<FadeOutDecals>();
        fade->markDuration = 10;
        engine.Step(1);
        fade->InitializeDecal();
        placed = Time::time();
    }
    void Until(float sincePlaced) {
        while (Time::time() < placed + sincePlaced) engine.Step(1);
    }
    float alpha() { return renderer->material()->color().a; }

    Engine engine;
    KelObjectPool* pool = nullptr;
    GameObject* mark = nullptr;
    MeshRenderer* renderer = nullptr;
    FadeOutDecals* fade = nullptr;
    float placed = 0.0f;
};

// With a duration of 10 s: fully visible to 10 s, gone by 11 s, handed back to the pool at 20 s.
TEST_F(MarkTest, VisibleFadedAndReturnedOnItsTimeline) {
    EXPECT_EQ(fade->parentObj.get(), mark);
    EXPECT_FLOAT_EQ(alpha(), 1.0f) << "placing shows the mark whatever its material held";
    Until(9.9f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    Until(10.5f);
    EXPECT_GT(alpha(), 0.0f);
    EXPECT_LT(alpha(), 1.0f);
    Until(11.05f);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    Until(19.9f);
    EXPECT_TRUE(mark->activeSelf());
    Until(20.1f);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(mark->transform()->parent(), pool->transform());
}

// A mark reused from the pool is visible again for its whole duration.
TEST_F(MarkTest, ReusedMarkStartsAFreshLife) {
    Until(20.1f);
    mark->SetActive(true);
    fade->InitializeDecal();
    placed = Time::time();
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    Until(9.9f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_TRUE(mark->activeSelf());
}

}  // namespace
