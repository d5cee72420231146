/*
 * Checks the distance activation of GenericObjectBase, first one transition at a time from a
 * table, then over several calls in a row. A probe subclass records the Resurrect calls, and the
 * fixture places a main camera at the origin. The tests call HandleWorkingState directly and never
 * step the engine, so each transition comes from a visible call.
 */
#include "game/framework/foundation/GenericObjectBase.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"

// Records what the distance activation asks of a derived object.
class WorkingStateProbe : public GenericObjectBase {
  public:
    // Returned by CanBeEnabled, so a test can veto activation at any distance.
    bool canBeEnabled = true;
    // Zone tags in call order; the suffix A or B tells which branch of the state machine made the
    // call.
    std::vector<std::string> resurrectTags;
    // Runs parallel to resurrectTags and holds whether the object was active during that call.
    std::vector<bool> activeAtResurrect;
    int enables = 0;

    bool CanBeEnabled() override { return canBeEnabled; }
    void Resurrect(std::string zone) override {
        resurrectTags.push_back(zone);
        // Has to be read inside the call, because HandleWorkingState activates the object right
        // afterwards.
        activeAtResurrect.push_back(gameObject()->activeSelf());
    }
    void OnEnable() override { ++enables; }
};

REGISTER_COMPONENT(WorkingStateProbe, GenericObjectBase) {}

namespace {

using State = GenericObjectBase::cWorkingState;

// One table row: the start state and place of an object, and what a single step must leave behind.
struct ActivationCase {
    const char* name;
    State start;
    Vector3 position;  // the reference camera stands at the origin
    bool canBeEnabled;
    bool expectActive;
    State expectState;
    const char* expectTag;  // "" when Resurrect must not run
};

// googletest finds this by the argument's type and prints the row name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const ActivationCase& c, std::ostream* os) {
    *os << c.name;
}

class DistanceActivation : public ::testing::TestWithParam<ActivationCase> {
  protected:
    void SetUp() override {
        // Both references are static and outlive a single test, so clearing them keeps one test's
        // camera from carrying over into the next.
        WeAreTheMainCamera::realCamera.Reset();
        WeAreTheMainCamera::primaryCamera.Reset();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        // With no WeAreTheMainCamera in the scene, this tagged camera is the reference.
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Camera>();
    }

    // Reads only the start state, the position and canBeEnabled from the row; the expectations are
    // left to the test.
    WorkingStateProbe* MakeObject(const ActivationCase& c) {
        GameObject* go = GameObject::Create("Object");
        go->transform()->SetPosition(c.position);
        auto* probe = go->AddComponent<WorkingStateProbe>();
        // A narrow band lets a row leave the height range while its distance stays small: {1, 5,
        // 0} is only about 5.1 from the camera.
        probe->heightWorkingRange = Vector2(-5.0f, 5.0f);
        probe->workingState = c.start;
        probe->canBeEnabled = c.canBeEnabled;
        // An object handed over in its "disabled" state is off, as the state machine leaves it.
        go->SetActive(c.start != State::disabled);
        return probe;
    }

    Engine engine;
};

// A row gets a fresh engine, camera and probe, so the outcome depends on that row alone.
TEST_P(DistanceActivation, OneStep) {
    const ActivationCase& c = GetParam();
    WorkingStateProbe* probe = MakeObject(c);
    probe->HandleWorkingState();
    EXPECT_EQ(probe->gameObject()->activeSelf(), c.expectActive);
    EXPECT_EQ(probe->workingState, c.expectState);
    if (std::string(c.expectTag).empty()) {
        EXPECT_TRUE(probe->resurrectTags.empty());
    } else {
        // ASSERT leaves the test on a wrong count, since the next line would otherwise index an
        // empty list.
        ASSERT_EQ(probe->resurrectTags.size(), 1u);
        EXPECT_EQ(probe->resurrectTags[0], c.expectTag);
    }
}

// The rows pair plain cases with edges. The default distance of 40 is strict, so 40 is out and
// 39.99 is in; {30, 0, 30} is out because it is about 42.4 away, although each axis is below 40.
// Heights of -5 and 5 are out and 4.99 is in. A tag is expected only where the object goes from
// undefined or disabled to enabled. The lambda turns row names into test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, DistanceActivation,
    ::testing::Values(
        ActivationCase{"UndefinedInside",
                       State::undefined,
                       {10, 0, 0},
                       true,
                       true,
                       State::enabled,
                       "HandleWorkingState A"},
        ActivationCase{"UndefinedOutside", State::undefined, {50, 0, 0}, true, false, State::disabled, ""},
        ActivationCase{
            "AtTheWorkingDistanceIsOutside", State::undefined, {40, 0, 0}, true, false, State::disabled, ""},
        ActivationCase{"JustInsideTheWorkingDistance",
                       State::undefined,
                       {39.99f, 0, 0},
                       true,
                       true,
                       State::enabled,
                       "HandleWorkingState A"},
        ActivationCase{
            "DistanceIsThreeDimensional", State::undefined, {30, 0, 30}, true, false, State::disabled, ""},
        ActivationCase{
            "AtTheLowerHeightIsOutside", State::undefined, {1, -5, 0}, true, false, State::disabled, ""},
        ActivationCase{
            "AtTheUpperHeightIsOutside", State::undefined, {1, 5, 0}, true, false, State::disabled, ""},
        ActivationCase{"JustBelowTheUpperHeight",
                       State::undefined,
                       {1, 4.99f, 0},
                       true,
                       true,
                       State::enabled,
                       "HandleWorkingState A"},
        ActivationCase{"EnabledInsideStays", State::enabled, {10, 0, 0}, true, true, State::enabled, ""},
        ActivationCase{
            "EnabledOutsideSwitchesOff", State::enabled, {50, 0, 0}, true, false, State::disabled, ""},
        ActivationCase{"DisabledInsideComesBack",
                       State::disabled,
                       {10, 0, 0},
                       true,
                       true,
                       State::enabled,
                       "HandleWorkingState B"},
        ActivationCase{
            "DisabledOutsideStaysOff", State::disabled, {50, 0, 0}, true, false, State::disabled, ""},
        ActivationCase{"EnabledThatCannotBeEnabledSwitchesOff",
                       State::enabled,
                       {1, 0, 0},
                       false,
                       false,
                       State::disabled,
                       ""},
        ActivationCase{"DisabledThatCannotBeEnabledStaysOff",
                       State::disabled,
                       {1, 0, 0},
                       false,
                       false,
                       State::disabled,
                       ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Reuses the camera set-up for tests without a parameter; GetParam must not be called in them.
class DistanceActivationRun : public DistanceActivation {};

TEST_F(DistanceActivationRun, ResurrectsOncePerReactivationBeforeTheObjectIsOn) {
    WorkingStateProbe* probe = MakeObject({"", State::undefined, {10, 0, 0}, true, true, State::enabled, ""});
    Transform* t = probe->transform();
    // Each stop is visited twice. The first visits give undefined to enabled, enabled to disabled
    // and disabled to enabled; the repeats show that an unchanged state causes no further
    // Resurrect.
    const std::vector<Vector3> walk = {{10, 0, 0}, {10, 0, 0}, {80, 0, 0},
                                       {80, 0, 0}, {10, 0, 0}, {10, 0, 0}};
    for (const Vector3& p : walk) {
        t->SetPosition(p);
        probe->HandleWorkingState();
        // The other axes are 0 and x is not negative, so x alone is the distance to the camera.
        EXPECT_EQ(probe->gameObject()->activeSelf(), p.x < 40.0f);
    }
    EXPECT_EQ(probe->resurrectTags,
              (std::vector<std::string>{"HandleWorkingState A", "HandleWorkingState B"}));
    // The second Resurrect runs while the object is still off, so it precedes the object's enabling.
    ASSERT_EQ(probe->activeAtResurrect.size(), 2u);
    // Entry 0 is not checked, because MakeObject leaves an undefined object on and the first
    // Resurrect therefore sees it active.
    EXPECT_FALSE(probe->activeAtResurrect[1]);
}

TEST_F(DistanceActivationRun, WithoutAReferenceCameraNothingChanges) {
    // Switching off the only camera leaves no reference to measure from.
    Camera::main()->gameObject()->SetActive(false);
    // At 500 units the object would be switched off if a camera were found, so staying enabled
    // shows that the step ended early.
    WorkingStateProbe* probe = MakeObject({"", State::enabled, {500, 0, 0}, true, true, State::enabled, ""});
    probe->HandleWorkingState();
    EXPECT_TRUE(probe->gameObject()->activeSelf());
    EXPECT_EQ(probe->workingState, State::enabled);
}

TEST_F(DistanceActivationRun, TheMarkedCameraDecidesOverTheMainCamera) {
    GameObject* marked = GameObject::Create("Vehicle Camera");
    marked->transform()->SetPosition({200, 0, 0});
    marked->AddComponent<Camera>();
    marked->AddComponent<WeAreTheMainCamera>();
    // The object is 190 from the main camera, which is out of range, but only 10 from the marked
    // one, so it can only come on if the marked camera is used.
    WorkingStateProbe* probe =
        MakeObject({"", State::undefined, {190, 0, 0}, true, true, State::enabled, ""});
    probe->HandleWorkingState();
    EXPECT_TRUE(probe->gameObject()->activeSelf());
}

}  // namespace
