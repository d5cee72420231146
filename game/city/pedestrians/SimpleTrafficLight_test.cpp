/*
 * Tests the crossing light by calling its state and update methods directly, so no frames need to
 * run. The fixture builds a lamp with a countdown child and no state materials. Tests thus begin
 * with the colour fallback, and the last one sets both materials to reach the swapping path.
 */
#include "game/city/pedestrians/SimpleTrafficLight.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace {

class CrossingLight : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Crossing Light");
        // The light looks up its renderer and its "TimeText" child on waking, so the object is
        // activated only once both are in place.
        go->SetActive(false);
        lamp = go->AddComponent<MeshRenderer>();
        // The colour fallback writes to the lamp's material, so the lamp needs one.
        lamp->SetSharedMaterial(World::current().CreateAsset<Material>());
        GameObject* text = GameObject::Create("TimeText");
        text->transform()->SetParent(go->transform(), false);
        countdown = text->AddComponent<TextMesh>();
        light = go->AddComponent<pedestrians::SimpleTrafficLight>();
        go->SetActive(true);
    }

    Engine engine;
    MeshRenderer* lamp = nullptr;
    TextMesh* countdown = nullptr;
    pedestrians::SimpleTrafficLight* light = nullptr;
};

TEST_F(CrossingLight, TheCountdownShowsTheWholeSecondsLeft) {
    light->actualStateTime = 12.7f;
    light->UpdateExtended();
    EXPECT_EQ(countdown->text, "12s");
    // Below one second the text already reads zero, because the value is cut and not rounded up.
    light->actualStateTime = 0.4f;
    light->UpdateExtended();
    EXPECT_EQ(countdown->text, "0s");
}

TEST_F(CrossingLight, WithoutMaterialsTheLampColourShowsTheState) {
    light->DoOnRed();
    EXPECT_EQ(lamp->material()->color(), Color(1, 0, 0, 0.9f));
    light->DoOnGreen();
    EXPECT_EQ(lamp->material()->color(), Color(0, 1, 0, 0.9f));
}

TEST_F(CrossingLight, ListedRenderersTakeTheStatesMaterialInTheirSlotOrWhole) {
    Material* red = World::current().CreateAsset<Material>();
    Material* green = World::current().CreateAsset<Material>();
    Material* other = World::current().CreateAsset<Material>();
    light->materialForRed = red;
    light->materialForGreen = green;
    auto* twoSlots = GameObject::Create("Sign")->AddComponent<MeshRenderer>();
    // Both slots start with a third material, so a write to the wrong slot would show.
    twoSlots->sharedMaterials = {other, other};
    light->listOfObjectsToChangeMaterial = {twoSlots};

    light->SubMaterialIndex = 1;
    light->DoOnRed();
    EXPECT_EQ(lamp->sharedMaterial(), red);
    EXPECT_EQ(twoSlots->sharedMaterials[0].get(), other);
    EXPECT_EQ(twoSlots->sharedMaterials[1].get(), red);

    // Index 3 lies past the two slots, so the sign keeps red from the step before while the lamp,
    // which ignores the index, turns green.
    light->SubMaterialIndex = 3;
    light->DoOnGreen();
    EXPECT_EQ(twoSlots->sharedMaterials[1].get(), red) << "a slot the renderer lacks leaves it unchanged";
    EXPECT_EQ(lamp->sharedMaterial(), green);

    // With -1 the slot check is bypassed and the sign takes green through SetSharedMaterial.
    light->SubMaterialIndex = -1;
    light->DoOnGreen();
    EXPECT_EQ(twoSlots->sharedMaterial(), green);
}

}  // namespace
