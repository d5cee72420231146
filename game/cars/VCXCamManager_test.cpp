/*
 * Checks the camera manager on a rig built with chosen markers and orbit setting. The
 * parameterised cycle test presses the camera button repeatedly and compares the views reached,
 * the enabled scripts and the rear button. Further tests cover the cockpit pose, the rear view
 * while reversing, and the orbit script's angle clamp, which needs no rig.
 */
#include "game/cars/VCXCamManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/cars/CarCameraRigTesting.h"

namespace {

// ---- the camera button's cycle over the views a car has ----

struct CycleCase {
    const char* name;
    bool cockpit, wheel, orbit;
    std::vector<int> views;  // after each press, starting from chase
};
void PrintTo(const CycleCase& c, std::ostream* os) {
    *os << c.name;
}

class CameraCycle : public CarCameraRig, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(CameraCycle, SkipsTheViewsTheCarLacks) {
    const CycleCase& c = GetParam();
    BuildCamera(c.cockpit, c.wheel, c.orbit);
    // The expected lists count presses from chase, so another starting view would shift them all.
    ASSERT_EQ(manager->cameraChangeCount, 2);
    std::vector<int> seen;
    for (size_t i = 0; i < c.views.size(); ++i) {
        manager->ChangeCamera();
        Frames(1);
        seen.push_back(manager->cameraChangeCount);
        // The rear-view button is hidden only while the orbit view shows.
        EXPECT_EQ(rearButton->activeSelf(), manager->cameraChangeCount != 1) << "view " << seen.back();
        // In cockpit and wheel views both this and the next check expect a disabled script, since
        // the manager sets the pose itself there.
        EXPECT_EQ(manager->orbitScript->enabled(), manager->cameraChangeCount == 1);
        EXPECT_EQ(chase->enabled(), manager->cameraChangeCount == 2);
    }
    EXPECT_EQ(seen, c.views);
}

// In CockpitOnly, the second press leaves 3, finds no wheel marker for 4 and no orbit for 1, and
// so lands on 2. NoMarkers comes back to 2 on each press.
INSTANTIATE_TEST_SUITE_P(CarCameras, CameraCycle,
                         ::testing::Values(CycleCase{"BothMarkers", true, true, false, {3, 4, 2, 3}},
                                           CycleCase{
                                               "BothMarkersAndOrbit", true, true, true, {3, 4, 1, 2, 3}},
                                           CycleCase{"CockpitOnly", true, false, false, {3, 2, 3}},
                                           CycleCase{"WheelOnly", false, true, false, {4, 2, 4}},
                                           CycleCase{"NoMarkers", false, false, false, {2, 2}},
                                           CycleCase{"NoMarkersOrbit", false, false, true, {1, 2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

class CameraViews : public CarCameraRig {};

TEST_F(CameraViews, TheCockpitViewRidesAtItsMarker) {
    BuildCamera(true, false, false);
    manager->ChangeCamera();
    Frames(1);
    EXPECT_EQ(rig->transform()->parent(), car->transform());
    // The rig is now a child of the car, so its local position is directly comparable with the
    // marker's.
    const Vector3 p = rig->transform()->localPosition();
    EXPECT_NEAR(p.x, -0.4f, 1e-4f);
    EXPECT_NEAR(p.y, 0.6f, 1e-4f);
    EXPECT_NEAR(p.z, 0.2f, 1e-4f);
}

// Reversing on a hard brake shows the view from ahead of the car in chase, cockpit and wheel views, but
// not in the orbit view.
TEST_F(CameraViews, ReversingOnAHardBrakeLooksBackInEveryViewButTheOrbit) {
    BuildCamera(true, true, true);
    Hold(KeyCode::S, true);
    Seconds(1.0f);
    // Without reversing there is no rear view to look for, so the test stops here.
    ASSERT_TRUE(model->reversing);
    std::vector<std::pair<int, bool>> seen;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        const Vector3 local = LocalRigPosition();
        // A camera ahead of the car has positive local z, close to the follow distance; one behind
        // it would be negative.
        seen.push_back({manager->cameraChangeCount, local.z > 0.0f && std::abs(local.z - kDistance) < 0.5f});
        // Pressed after sampling, so the first sample is chase and the fourth is orbit.
        manager->ChangeCamera();
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{2, true}, {3, true}, {4, true}, {1, false}}));
}

TEST_F(CameraViews, TheOrbitPitchIsClampedAndTheYawIsNot) {
    EXPECT_EQ(VCXCameraOrbit::ClampAngle(95.0f, 0.0f, 80.0f), 80.0f);
    EXPECT_EQ(VCXCameraOrbit::ClampAngle(-10.0f, 0.0f, 80.0f), 0.0f);
    // A full turn comes off before clamping: 400 becomes 40 rather than 80, and below, -370
    // becomes -10, inside its limits.
    EXPECT_EQ(VCXCameraOrbit::ClampAngle(400.0f, 0.0f, 80.0f), 40.0f);
    EXPECT_EQ(VCXCameraOrbit::ClampAngle(-370.0f, -20.0f, 80.0f), -10.0f);
}

}  // namespace
