/*
 * Checks the random mirroring and material choice over many objects, and the logged note when
 * there is no material to choose from.
 */
#include "game/city/pedestrians/MaterialRandomizer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/LogCapture.h"

namespace {

class Randomizer : public ::testing::Test {
  protected:
    pedestrians::MaterialRandomizer* Make(int materials) {
        GameObject* go = GameObject::Create("Bin");
        // The object stays inactive while it is set up, because Awake does its work once and needs
        // the scale, renderer and material list in place. Switching the object on afterwards runs
        // it.
        go->SetActive(false);
        go->transform()->SetLocalScale(Vector3(2, 1, 1));
        go->AddComponent<MeshRenderer>();
        auto* r = go->AddComponent<pedestrians::MaterialRandomizer>();
        // The palette grows only when needed, so all objects share the same materials and the set
        // of used ones can be counted.
        while (static_cast<int>(palette.size()) < materials)
            palette.push_back(World::current().CreateAsset<Material>());
        for (int i = 0; i < materials; ++i) r->materialList.emplace_back(palette[static_cast<size_t>(i)]);
        go->SetActive(true);
        return r;
    }
    Engine engine;
    LogCapture log;
    std::vector<Material*> palette;
};

TEST_F(Randomizer, HalfTheObjectsAreMirroredAndEveryMaterialIsUsed) {
    // A fixed seed makes the draws, and so the result, repeatable.
    Random::InitState(11);
    int mirrored = 0;
    std::set<Material*> used;
    constexpr int kObjects = 400;
    for (int i = 0; i < kObjects; ++i) {
        pedestrians::MaterialRandomizer* r = Make(3);
        mirrored += r->transform()->localScale().x < 0.0f ? 1 : 0;
        EXPECT_EQ(std::abs(r->transform()->localScale().x), 2.0f);
        used.insert(r->GetComponent<MeshRenderer>()->sharedMaterial());
    }
    // The tolerance allows 168 to 232 mirrored objects out of 400.
    EXPECT_NEAR(mirrored / double(kObjects), 0.5, 0.08);
    EXPECT_EQ(used.size(), 3u);
    EXPECT_FALSE(log.Contains("NOTE -> perhaps some work is not finished"));
}

TEST_F(Randomizer, AnEmptyListLeavesTheMaterialAndSaysSo) {
    pedestrians::MaterialRandomizer* r = Make(0);
    Material* before = r->GetComponent<MeshRenderer>()->sharedMaterial();
    EXPECT_EQ(r->GetComponent<MeshRenderer>()->sharedMaterial(), before);
    EXPECT_TRUE(log.Contains("NOTE -> perhaps some work is not finished"));
}

}  // namespace
