/*
 * Builds zones over refuges of chosen weights and checks what Awake collects, how often
 * GetSafeZone draws each refuge, and its fallbacks to the parent or to null.
 */
#include "game/framework/foundation/GenericScaryZone.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/framework/foundation/GenericSafeZone.h"

namespace {

class ScaryZoneRefuges : public ::testing::Test {
  protected:
    GenericScaryZone* MakeZone(const std::vector<float>& probabilities) {
        refugeParent = GameObject::Create("Refuges");
        for (size_t i = 0; i < probabilities.size(); ++i) {
            GameObject* refuge = GameObject::Create("Refuge " + std::to_string(i));
            refuge->transform()->SetParent(refugeParent->transform(), false);
            refuge->AddComponent<GenericSafeZone>()->probability = probabilities[i];
        }
        // A child without a refuge is skipped.
        GameObject::Create("Bench")->transform()->SetParent(refugeParent->transform(), false);
        GameObject* zoneObject = GameObject::Create("Zone");
        // Kept off while the component is added, so that Awake runs at the activation below, once
        // safeZone is set.
        zoneObject->SetActive(false);
        auto* zone = zoneObject->AddComponent<GenericScaryZone>();
        zone->safeZone = refugeParent->transform();
        zoneObject->SetActive(true);
        return zone;
    }
    Engine engine;
    GameObject* refugeParent = nullptr;
};

TEST_F(ScaryZoneRefuges, CollectsTheRefugesAndTheirWeights) {
    GenericScaryZone* zone = MakeZone({30, 70});
    // The bench is also a child but adds no entry.
    EXPECT_EQ(zone->safeZonesList.size(), 2u);
    EXPECT_FLOAT_EQ(zone->safeZoneTotalProbability, 100.0f);
}

TEST_F(ScaryZoneRefuges, RefugesAreDrawnByWeight) {
    // A fixed seed makes the counts repeatable.
    Random::InitState(3);
    GenericScaryZone* zone = MakeZone({25, 75, 0});
    std::map<std::string, int> picks;
    for (int i = 0; i < 20000; ++i) ++picks[zone->GetSafeZone()->gameObject()->name()];
    // A weight of 25 in 100 gives 5000 of 20000 draws. The standard deviation is about 61, so the
    // tolerance is nearly five of them.
    EXPECT_NEAR(picks["Refuge 0"], 5000, 300);
    EXPECT_NEAR(picks["Refuge 1"], 15000, 300);
    EXPECT_EQ(picks["Refuge 2"], 0);
}

TEST_F(ScaryZoneRefuges, WeightsOfZeroGiveTheParent) {
    GenericScaryZone* zone = MakeZone({0, 0});
    // The total is 0, so r is 0 and 0 < 0 fails for both refuges.
    EXPECT_EQ(zone->GetSafeZone(), refugeParent->transform());
}

TEST_F(ScaryZoneRefuges, NoRefugesGiveTheParentOrNothing) {
    GenericScaryZone* zone = MakeZone({});
    EXPECT_EQ(zone->GetSafeZone(), refugeParent->transform());
    // This zone has no safeZone, so Awake collects nothing and the empty reference comes back as
    // null.
    auto* bare = GameObject::Create("Bare")->AddComponent<GenericScaryZone>();
    EXPECT_EQ(bare->GetSafeZone(), nullptr);
}

}  // namespace
