/*
 * Checks how the changer stops a pedestrian on entry and how its keys send one or all pedestrians
 * to refuges. Each test calls Build first, because the fixture's pointers are null until then, and
 * the key tests go on through Press. Refuges are compared with the transforms kept in zones, which
 * has the order in which they were created.
 */
#include "game/city/pedestrians/ExtendedIndividualBehaviourChanger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Input.h"
#include "game/city/pedestrians/PedestrianRigTesting.h"
#include "game/framework/foundation/GenericSafeZone.h"

namespace {

// A changer with `refuges` refuges and two pedestrians; one entered the changer's trigger.
class Changer : public PedestrianRig {
  protected:
    void Build(int refuges) {
        Path("Path", {{0, 0, 0}, {10, 0, 0}}, {Template("Walker")});
        GameObject* safe = GameObject::Create("Refuges");
        for (int i = 0; i < refuges; ++i) {
            GameObject* r = GameObject::Create("Refuge " + std::to_string(i));
            r->transform()->SetParent(safe->transform(), false);
            r->AddComponent<GenericSafeZone>();
            zones.push_back(r->transform());
        }
        GameObject* go = GameObject::Create("Changer");
        // The object is inactive while the component is added, so safeZone is already set when
        // activation starts the component and the refuges are collected.
        go->SetActive(false);
        changer = go->AddComponent<ExtendedIndividualBehaviourChanger>();
        changer->safeZone = safe->transform();
        go->SetActive(true);
        Settle();
        CameraAt({0, 0, 5});
        points[0]->HandlePool(false);
        points[1]->HandlePool(false);
        entered = points[0]->linkedGenericIndividual.get();
        other = points[1]->linkedGenericIndividual.get();
        // A failed assertion leaves only Build, so the trigger call below never runs on a null
        // pedestrian.
        ASSERT_TRUE(entered && other);
        changer->OnTriggerEnter(*entered->GetComponent<CharacterController>());
    }

    void Press(KeyCode key) {
        Input::SetScriptedKey(key, true);
        Frames(1);
        Input::SetScriptedKey(key, false);
        Frames(1);
    }

    ExtendedIndividualBehaviourChanger* changer = nullptr;
    GenericIndividual* entered = nullptr;
    GenericIndividual* other = nullptr;
    std::vector<Transform*> zones;
};

TEST_F(Changer, APedestrianEnteringStandsAndWaits) {
    Build(1);
    EXPECT_EQ(changer->lastDetectedGenericIndividual.get(), entered);
    EXPECT_EQ(entered->state, GenericIndividual::cState::idle);
    // No frame runs after the trigger call in Build, so the timer still has its full value.
    EXPECT_FLOAT_EQ(entered->randomNormalStateCounter, 9999.0f);
    EXPECT_TRUE(log.Contains("ExtendedIndividualBehaviourChanger -> new generic individual detected: "));
}

TEST_F(Changer, DigitKeyOneWithThreeRefugesSendsEveryoneToTheSecond) {
    Build(3);
    Press(KeyCode::Alpha1);
    for (GenericIndividual* p : {entered, other}) {
        EXPECT_EQ(p->state, GenericIndividual::cState::scared);
        EXPECT_EQ(p->lastSafeZone.get(), zones[1]);
        EXPECT_EQ(p->actualSpeed, p->scaredSpeed);
    }
}

TEST_F(Changer, ADigitBeyondTheRefugesDoesNothing) {
    Build(1);
    // Key 1 means index 1, and a single refuge fills only index 0.
    Press(KeyCode::Alpha1);
    EXPECT_NE(other->state, GenericIndividual::cState::scared);
}

TEST_F(Changer, TheScareKeySendsTheRememberedPedestrianAwayAndForgetsIt) {
    Build(1);
    // Key 8 is the default scare key and also digit 8, but with one refuge that index is empty, so
    // the other pedestrian stays unscared.
    Press(KeyCode::Alpha8);
    EXPECT_EQ(entered->state, GenericIndividual::cState::scared);
    EXPECT_EQ(entered->lastSafeZone.get(), zones[0]);
    EXPECT_FALSE(changer->lastDetectedGenericIndividual);
    EXPECT_NE(other->state, GenericIndividual::cState::scared);
}

}  // namespace
