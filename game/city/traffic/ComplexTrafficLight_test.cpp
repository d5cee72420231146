/*
 * Checks traffic lights built by hand under groups and a zone: lamp colour, GetRed and count-down
 * text over a whole cycle, restarts by a group, the limit on amber and the switch-off far from the
 * camera. The Light helper makes a cube with a text child, Lamp and Text read back what it shows,
 * and the rig advances the time. Durations are set on a group or zone and reach the lights from
 * there.
 */
#include "game/city/traffic/ComplexTrafficLight.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/city/traffic/ComplexTrafficLightsGroup.h"
#include "game/city/traffic/ComplexTrafficLightsZone.h"
#include "game/city/traffic/TrafficRigTesting.h"

namespace {

class TrafficLights : public TrafficRig {
  protected:
    ComplexTrafficLight* Light(GameObject* parent, const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
        go->AddComponent<MeshRenderer>();
        GameObject* text = GameObject::Create("TimeText");
        text->transform()->SetParent(go->transform(), false);
        text->AddComponent("TextMesh");
        // Added last, so that the renderer and the text exist when AwakeExtended sets the light
        // up.
        return go->AddComponent<ComplexTrafficLight>();
    }
    static Color Lamp(ComplexTrafficLight* light) {
        // Reads the colour as painted on the material rather than the light's state.
        return light->actualRenderer->material()->GetColor("_Color");
    }
    static std::string Text(ComplexTrafficLight* light) {
        return ComplexTrafficLight::ShownText(light->TimeText.get());
    }
};

// ---- the timing table: 13 s green with the last 3 amber, 13 s red ----

struct LampCase {
    const char* name;
    float at;  // seconds after the cycle starts
    const char* lamp;
    bool red;  // GetRed
    const char* text;
};

std::ostream& operator<<(std::ostream& os, const LampCase& c) {
    return os << c.name;
}

class LightTiming : public TrafficLights, public ::testing::WithParamInterface<LampCase> {};

TEST_P(LightTiming, GreenThenAmberForTheLastSecondsThenRed) {
    const LampCase& c = GetParam();
    // Built lights first, then the group, then the zone, as each collects what is below it when created.
    GameObject* zoneObj = GameObject::Create("Zone");
    zoneObj->SetActive(false);  // the zone's values are in place before it wakes
    GameObject* groupObj = GameObject::Create("Group");
    groupObj->transform()->SetParent(zoneObj->transform(), false);
    ComplexTrafficLight* light = Light(groupObj, "Light");
    groupObj->AddComponent<ComplexTrafficLightsGroup>();
    auto* zone = zoneObj->AddComponent<ComplexTrafficLightsZone>();
    // One value gives both green and red 13 s, so a full cycle takes 26.
    zone->synchronizationTime = 13.0f;
    zone->timeInOrange = 3.0f;
    zoneObj->SetActive(true);
    Seconds(c.at);
    const Color lamp = Lamp(light);
    const std::string want = c.lamp;
    const Color expected = want == "green"   ? Color(0, 1, 0, 0.9f)
                           : want == "amber" ? Color(1, 0.5f, 0, 0.9f)
                                             : Color(1, 0, 0, 0.9f);
    EXPECT_EQ(lamp, expected);
    EXPECT_EQ(light->GetRed(), c.red);
    EXPECT_EQ(Text(light), c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, LightTiming,
                         ::testing::Values(
                             // just after the start: green with 12 whole seconds left
                             LampCase{"EarlyGreen", 0.5f, "green", false, "12s"},
                             // 3.5 s left of green: still green
                             LampCase{"LateGreen", 9.5f, "green", false, "3s"},
                             // 2.5 s left: the amber window, which already counts as red
                             LampCase{"Amber", 10.5f, "amber", true, "2s"},
                             // into the red state
                             LampCase{"Red", 15.5f, "red", true, "10s"},
                             // round again to green
                             LampCase{"GreenAgain", 27.5f, "green", false, "11s"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- groups ----

TEST_F(TrafficLights, AGroupRestartsItsLightsTogetherAndAnInversedGroupStartsRed) {
    GameObject* a = GameObject::Create("Group A");
    ComplexTrafficLight* first = Light(a, "First");
    ComplexTrafficLight* second = Light(a, "Second");
    // Puts the second light out of step before the group exists, so that equal states and times
    // afterwards must come from the group's restart.
    second->actualStateTime = 2.0f;
    second->state = GenericTrafficLightBase::cState::red;
    auto* group = a->AddComponent<ComplexTrafficLightsGroup>();
    group->timeInGreen = 10.0f;
    group->timeInRed = 6.0f;
    GameObject* b = GameObject::Create("Group B");
    ComplexTrafficLight* other = Light(b, "Other");
    b->AddComponent<ComplexTrafficLightsGroup>()->inversed = true;
    // One frame is enough for both groups to start their lights.
    Frames(1);
    EXPECT_EQ(first->state, GenericTrafficLightBase::cState::green);
    EXPECT_EQ(second->state, GenericTrafficLightBase::cState::green);
    EXPECT_FLOAT_EQ(first->actualStateTime, second->actualStateTime);
    EXPECT_EQ(other->state, GenericTrafficLightBase::cState::red);
    // Past the 10 s of green and well inside the 6 s of red. The inversed group was not given
    // these times and is not checked again.
    Seconds(11.0f);
    EXPECT_EQ(first->state, GenericTrafficLightBase::cState::red);
    EXPECT_EQ(second->state, GenericTrafficLightBase::cState::red);
}

TEST_F(TrafficLights, TheAmberWindowNeverOutlastsGreenLessASecond) {
    GameObject* a = GameObject::Create("Group");
    ComplexTrafficLight* light = Light(a, "Light");
    auto* group = a->AddComponent<ComplexTrafficLightsGroup>();
    group->timeInGreen = 13.0f;
    group->timeInOrange = 20.0f;
    Frames(2);
    // The group asks for 20 s, and the light cuts it to 13 less one.
    EXPECT_FLOAT_EQ(light->timeInOrange, 12.0f);
    // More than 12 s are still left after two frames, so the lamp is not yet amber.
    EXPECT_EQ(Lamp(light), Color(0, 1, 0, 0.9f)) << "the first second of green stays green";
}

// Each light is a traffic object: the handler switches it off far from the camera.
TEST_F(TrafficLights, ALightFarFromTheCameraIsSwitchedOff) {
    ComplexTrafficLight* near = Light(GameObject::Create("Near Crossing"), "Near");
    GameObject* far = GameObject::Create("Far Crossing");
    far->transform()->SetPosition({0, 0, 1000});
    ComplexTrafficLight* distant = Light(far, "Far");
    Seconds(1.5f);
    EXPECT_TRUE(near->gameObject()->activeSelf());
    EXPECT_FALSE(distant->gameObject()->activeSelf());
}

}  // namespace
