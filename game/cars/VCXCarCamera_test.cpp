#include "game/cars/VCXCarCamera.h"

#include <gtest/gtest.h>

#include "game/cars/CarCameraRigTesting.h"

namespace {

class ChaseCamera : public CarCameraRig {};

// Getting in only hands the car over: the rig must still end up riding behind the car, in its frame.
TEST_F(ChaseCamera, RidesRigidlyBehindTheCarFromTheFirstFrameOfDriving) {
    BuildCamera(false, false, false);
    EXPECT_EQ(rig->transform()->parent(), car->transform());
    EXPECT_EQ(chase->distance, kDistance);
    EXPECT_EQ(chase->height, kHeight);
    Hold(KeyCode::W, true);
    Hold(KeyCode::D, true);
    for (int i = 0; i < 3 * kFps; ++i) {
        Frames(1);
        const Vector3 local = LocalRigPosition();
        ASSERT_NEAR(local.x, 0.0f, 1e-3f) << "frame " << i;
        ASSERT_NEAR(local.y, 0.75f * kHeight, 1e-3f) << "frame " << i;
        ASSERT_NEAR(local.z, -kDistance, 1e-3f) << "frame " << i;
        const float yawGap =
            Mathf::DeltaAngle(rig->transform()->eulerAngles().y, car->transform()->eulerAngles().y);
        ASSERT_NEAR(yawGap, 0.0f, 0.05f) << "frame " << i;
    }
    EXPECT_GT(model->speed, 10.0f);
}

TEST_F(ChaseCamera, OnFootTheRigLetsGoOfTheCar) {
    BuildCamera(false, false, false);
    EXPECT_TRUE(rig->GetComponent<Camera>()->enabled());  // the view comes from the car camera while driving
    chase->playerCar = nullptr;
    Frames(1);
    EXPECT_EQ(rig->transform()->parent(), nullptr);
    EXPECT_FALSE(rig->GetComponent<Camera>()->enabled());
}

}  // namespace
