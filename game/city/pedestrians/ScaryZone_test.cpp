/*
 * Checks how a scary zone's distance setting reaches the GenericObject it adds on waking, and that
 * the handler then switches a distant zone off. Both tests use the pedestrian rig and start its
 * handler before the zone wakes.
 */
#include "game/city/pedestrians/ScaryZone.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/city/pedestrians/GenericObject.h"
#include "game/city/pedestrians/PedestrianRigTesting.h"

namespace {

struct DistanceCase {
    const char* name;
    float zoneDistance;
    float expected;
};
// GoogleTest prints the parameter through this operator, so a failure shows the case name.
std::ostream& operator<<(std::ostream& os, const DistanceCase& c) {
    return os << c.name;
}

// The rig already derives from Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in Test a second time.
class ScaryZoneDistance : public PedestrianRig, public ::testing::WithParamInterface<DistanceCase> {};

// The zone's own distance, the handler's (70 here) for 0, and the object's default 40 for a negative one.
TEST_P(ScaryZoneDistance, AZoneWorksWithinTheDistanceItAsksFor) {
    handler->workingDistance = 70.0f;
    StartHandler();
    GameObject* go = GameObject::Create("Zone");
    // The zone reads its distance on waking, so it stays inactive until the case's value is set.
    go->SetActive(false);
    auto* zone = go->AddComponent<pedestrians::ScaryZone>();
    zone->workingDistance = GetParam().zoneDistance;
    go->SetActive(true);
    auto* object = go->GetComponent<pedestrians::GenericObject>();
    ASSERT_NE(object, nullptr);
    EXPECT_FLOAT_EQ(object->GetWorkingDistance(), GetParam().expected);
    EXPECT_EQ(go->layer(), 2) << "rays pass through the zone";
}

INSTANTIATE_TEST_SUITE_P(Pedestrians, ScaryZoneDistance,
                         ::testing::Values(DistanceCase{"OwnDistance", 25.0f, 25.0f},
                                           DistanceCase{"ZeroTakesTheHandlers", 0.0f, 70.0f},
                                           DistanceCase{"NegativeKeepsTheDefault", -1.0f, 40.0f}),
                         [](const ::testing::TestParamInfo<DistanceCase>& info) {
                             return std::string(info.param.name);
                         });

// Zones register like pedestrians and are switched off far from the camera.
TEST_F(PedestrianRig, ARegisteredZoneIsSwitchedOffFarFromTheCamera) {
    StartHandler();
    GameObject* go = GameObject::Create("Zone");
    go->AddComponent<pedestrians::ScaryZone>();
    go->transform()->SetPosition({100, 0, 0});
    // 1.2 s is 60 frames at the rig's 50 a second, long enough for the handler's first pass.
    Seconds(1.2f);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
