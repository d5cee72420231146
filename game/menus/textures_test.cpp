// The random texture: three choices for props, thirteen for cars, drawn anew on each enable.
#include "game/menus/textures.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

namespace {

// The parameter is the cars flag, so the test runs once for a prop and once for a car.
class RandomTexture : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override { Random::InitState(7); }
    Engine engine;
};

TEST_P(RandomTexture, PicksOnlyAmongItsChoicesAndReachesThemAll) {
    const bool cars = GetParam();
    GameObject* go = GameObject::Create("Prop");
    // Inactive until it is wired, so that the first OnEnable already finds the flag and the
    // textures.
    go->SetActive(false);
    auto* look = go->AddComponent<MeshRenderer>();
    look->sharedMaterials = {World::current().CreateAsset<Material>(Shader::Find("Standard"))};
    auto* pick = go->AddComponent<textures>();
    pick->cars = cars;
    Ref<Texture>* slots[] = {&pick->texture1, &pick->texture2,  &pick->texture3,  &pick->texture4,
                             &pick->texture5, &pick->texture6,  &pick->texture7,  &pick->texture8,
                             &pick->texture9, &pick->texture10, &pick->texture11, &pick->texture12,
                             &pick->texture13};
    std::vector<Texture*> made;
    for (Ref<Texture>* slot : slots) {
        // Each slot gets a texture of its own, so the pointer on the material tells which slot was
        // drawn.
        made.push_back(World::current().CreateAsset<Texture2D>(2, 2));
        *slot = made.back();
    }
    std::set<int> seen;
    // Each round of switching on and off makes one draw. 300 draws over 13 slots are about 23 per
    // slot, so missing one by chance is very unlikely.
    for (int i = 0; i < 300; ++i) {
        go->SetActive(true);
        const Texture* shown = look->material()->mainTexture();
        for (size_t k = 0; k < made.size(); ++k)
            if (made[k] == shown) seen.insert(static_cast<int>(k));
        go->SetActive(false);
    }
    const int choices = cars ? 13 : 3;
    EXPECT_EQ(static_cast<int>(seen.size()), choices);
    // The set is sorted, so its last element is the highest slot drawn: 2 for a prop, 12 for a
    // car. Together with the size this shows that the allowed slots were used and no others.
    EXPECT_EQ(*seen.rbegin(), choices - 1);
}

INSTANTIATE_TEST_SUITE_P(Textures, RandomTexture, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Car" : "Prop";
                         });

}  // namespace
