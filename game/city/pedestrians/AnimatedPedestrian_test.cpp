/*
 * Fires framework hits at a pooled pedestrian and reads the result on the pedestrian's own life
 * and state. SetUp prepares a template, lets the path point take a pedestrian from the pool and
 * sets it walking; each test then shoots through the enemy component. The enemy and the walker sit
 * on one object, which is how a hit on the first reaches the second.
 */
#include "game/city/pedestrians/AnimatedPedestrian.h"

#include <gtest/gtest.h>

#include "game/city/pedestrians/PedestrianRigTesting.h"
#include "game/framework/foundation/GenericWeaponBase.h"

namespace {

// A spawned, touched pedestrian that the framework's weapons can hit.
class FrameworkHit : public PedestrianRig {
  protected:
    void SetUp() override {
        PedestrianRig::SetUp();
        PedestrianIndividual* t = Template("Walker");
        // The component goes on the template before the path is made, so the pedestrian drawn from
        // the pool carries it as well.
        t->gameObject()->AddComponent<AnimatedPedestrian>();
        Path("Path", {{0, 0, 0}, {10, 0, 0}}, {t});
        Settle();
        CameraAt({0, 0, 5});
        points[0]->HandlePool(false);
        walker = dynamic_cast<PedestrianIndividual*>(points[0]->linkedGenericIndividual.get());
        ASSERT_NE(walker, nullptr);
        walker->OnTriggerEnter(*touchCollider);
        walker->agent->SetEnabled(true);
        walker->GoToWalk(true, 30.0f);
        Frames(1);
        enemy = walker->GetComponent<AnimatedPedestrian>();
        ASSERT_NE(enemy, nullptr);
        weapon = GameObject::Create("Rifle")->AddComponent<GenericWeaponBase>();
        weapon->damage = 30.0f;
    }

    // The shot starts 5 units along +z from the walker. Passing null stands for a hit without a
    // weapon.
    void Shoot(GenericWeaponBase* with) {
        const Vector3 at = walker->transform()->position();
        enemy->GetShooted(with, at + Vector3(0, 0, 5), at, 10.0f, 1.0f, "test");
    }

    PedestrianIndividual* walker = nullptr;
    AnimatedPedestrian* enemy = nullptr;
    GenericWeaponBase* weapon = nullptr;
};

TEST_F(FrameworkHit, BothNamesReadPedestrianAndTheEnemyNeverMovesByItself) {
    EXPECT_EQ(enemy->hudName, "PEDESTRIAN");
    EXPECT_EQ(walker->hudName, "PEDESTRIAN");
    EXPECT_TRUE(enemy->manualEnemy);
    EXPECT_EQ(enemy->actualPedestrianIndividual.get(), walker);
}

TEST_F(FrameworkHit, AHitTakesTheWeaponsDamageAndThePedestrianWalksOnAfterwards) {
    Shoot(weapon);
    // The weapon takes 30 from a life of 100, leaving 70; the second shot below leaves 40.
    EXPECT_FLOAT_EQ(walker->actualLife, 70.0f);
    EXPECT_EQ(walker->GetAgentSpeedByState(), 0.0f);
    // Half a second lets the hit reaction run out, so the walking speed is back before the second
    // shot.
    Seconds(0.5f);
    EXPECT_EQ(walker->state, GenericIndividual::cState::walking);
    EXPECT_EQ(walker->GetAgentSpeedByState(), walker->walkingSpeed) << "not frozen after the hit";
    Shoot(weapon);
    EXPECT_FLOAT_EQ(walker->actualLife, 40.0f);
    EXPECT_GT(walker->handlingHitReceivement, 0.0f) << "a later hit reacts again";
}

TEST_F(FrameworkHit, AHitWithoutAWeaponTakesAHundredAndAHitOnTheBodyIsIgnored) {
    Shoot(nullptr);
    EXPECT_EQ(walker->state, GenericIndividual::cState::dead);
    // The life left at death is the baseline: ForwardHit returns on a dead pedestrian before
    // ReceiveHit, so the second shot must not change it.
    const float life = walker->actualLife;
    Shoot(weapon);
    EXPECT_FLOAT_EQ(walker->actualLife, life);
}

}  // namespace
