/*
 * Checks the flip rate over many calls, and the note that is logged when there is no material to
 * choose.
 */
#include "game/framework/foundation/MaterialRandomizer.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/LogCapture.h"

using foundation::MaterialRandomizer;

namespace {

TEST(FrameworkMaterialRandomizer, MirrorsAboutHalfTheTime) {
    Engine engine;
    // A fixed seed makes the count the same on every run.
    Random::InitState(5);
    GameObject* go = GameObject::Create("Enemy");
    // Inactive until the list is filled, so that Awake already has materials to choose from.
    go->SetActive(false);
    go->AddComponent<MeshRenderer>();
    auto* randomizer = go->AddComponent<MaterialRandomizer>();
    Material a;
    Material b;
    randomizer->materialList = {&a, &b};
    go->SetActive(true);
    int mirrored = 0;
    for (int i = 0; i < 2000; ++i) {
        // Each flip negates the current scale, so a flip shows as a change from the previous
        // value, not as a negative one.
        const float before = go->transform()->localScale().x;
        randomizer->RandomizeMaterial();
        mirrored += go->transform()->localScale().x != before ? 1 : 0;
    }
    // The standard deviation is about 22 for 2000 even draws, so 100 leaves a wide margin.
    EXPECT_NEAR(mirrored, 1000, 100);
    // The materials are locals destroyed before the engine, so the list lets go of them first.
    randomizer->materialList.clear();
}

TEST(FrameworkMaterialRandomizer, AnEmptyListLeavesANote) {
    Engine engine;
    LogCapture log;
    GameObject* go = GameObject::Create("Enemy");
    go->AddComponent<MeshRenderer>();
    go->AddComponent<MaterialRandomizer>();
    EXPECT_TRUE(log.Contains("NOTE -> perhaps some work is not finished"));
}

}  // namespace
