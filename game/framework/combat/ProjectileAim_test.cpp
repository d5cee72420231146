/*
 * Checks the choice of target along the screen-centre ray with walls in front of a camera at the
 * origin, and the spread of AimOffset over many random draws. The walls are placed first and the
 * engine stepped once before each ray is cast.
 */
#include "game/framework/combat/ProjectileAim.h"

#include <gtest/gtest.h>

#include "engine/physics/RaycastHit.h"
#include "game/framework/combat/CombatTestField.h"

namespace {

class ThirdPersonAim : public ::testing::Test, protected CombatTestField {};

// The crosshair shows the first thing along its ray: shots aim there, never at something hidden behind it.
TEST_F(ThirdPersonAim, TakesTheNearestHitThatIsNotTheShootersBody) {
    Camera* camera = MainCamera(Vector3::zero);
    // The shooter's body is the nearest thing on the ray, so only the `own` check can keep it from
    // being picked.
    GameObject* ownBody = Wall(Vector3(0, 0, 5), Vector3(1, 1, 1));
    Wall(Vector3(0, 0, 20), Vector3(4, 4, 1));
    // Made after the farther wall, so creation order cannot give the right answer by chance. Its
    // centre is at 10 and it is 1 deep, which puts the near face at 9.5.
    Wall(Vector3(0, 0, 10), Vector3(4, 4, 1));
    engine.Step(1);
    RaycastHit hit;
    ASSERT_TRUE(combat::ProjectileAim::NearestScreenCentreHitExcept(camera, ownBody->GetComponent<Collider>(),
                                                                    Vector3::zero, Mathf::Infinity, hit));
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
}

TEST_F(ThirdPersonAim, IgnoresHitsBeyondTheRange) {
    Camera* camera = MainCamera(Vector3::zero);
    Wall(Vector3(0, 0, 10), Vector3(4, 4, 1));
    engine.Step(1);
    RaycastHit hit;
    EXPECT_FALSE(
        combat::ProjectileAim::NearestScreenCentreHitExcept(camera, nullptr, Vector3::zero, 5.0f, hit));
}

TEST(AimOffset, IsTheSameOnEveryAxisAndStaysInsideTheDispersion) {
    Random::InitState(3);
    for (int i = 0; i < 200; ++i) {
        const Vector3 offset = combat::ProjectileAim::AimOffset(0.2f);
        EXPECT_EQ(offset.x, offset.y);
        EXPECT_EQ(offset.y, offset.z);
        EXPECT_GE(offset.x, -0.2f);
        EXPECT_LT(offset.x, 0.2f);
    }
}

}  // namespace
