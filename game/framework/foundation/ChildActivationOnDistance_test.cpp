/*
 * Drives the component through real engine frames and counts how many children have been switched
 * off after each one. The child count is not a multiple of the batch size, so the short last batch
 * and the wrap to the start are both covered.
 */
#include "game/framework/foundation/ChildActivationOnDistance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"

namespace {

TEST(ChildActivation, FortyFiveChildrenGoInBatchesOfTwenty) {
    Engine engine;
    // These camera references are static and outlive an Engine, so one left by an earlier test
    // must be cleared.
    WeAreTheMainCamera::realCamera.Reset();
    WeAreTheMainCamera::primaryCamera.Reset();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();
    GameObject* parent = GameObject::Create("Props");
    // The parent stays inactive until the children exist, because Awake takes its list of them
    // just once.
    parent->SetActive(false);
    std::vector<GameObject*> children;
    for (int i = 0; i < 45; ++i) {
        GameObject* child = GameObject::Create("Prop " + std::to_string(i));
        child->transform()->SetParent(parent->transform(), false);
        child->transform()->SetPosition({1000, 0, 0});  // far: each visited child switches off
        children.push_back(child);
    }
    auto* activator = parent->AddComponent<ChildActivationOnDistance>();
    parent->SetActive(true);
    auto offCount = [&] {
        int n = 0;
        for (GameObject* c : children) n += c->activeSelf() ? 0 : 1;
        return n;
    };
    // Update runs once per frame: batches 0–19, 20–39, 40–44, then 0–19 again.
    engine.Step(1);
    EXPECT_EQ(offCount(), 20);
    EXPECT_FALSE(children[19]->activeSelf());
    EXPECT_TRUE(children[20]->activeSelf());
    engine.Step(1);
    EXPECT_EQ(offCount(), 40);
    engine.Step(1);
    EXPECT_EQ(offCount(), 45);
    EXPECT_EQ(activator->jumpIndex, 0);
    // A child at exactly the working distance counts as near.
    children[3]->transform()->SetPosition({400, 0, 0});
    // The fourth frame visits batch 0 again, which holds child 3; 400 <= 400 switches it back on.
    engine.Step(1);
    EXPECT_TRUE(children[3]->activeSelf());
}

}  // namespace
