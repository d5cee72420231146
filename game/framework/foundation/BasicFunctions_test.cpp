/*
 * Checks the static helpers on small hierarchies built in code: the order of a name search, the
 * walk up to a controller, the middle of a set of positions, and which bodies a push or a freeze
 * reaches. Tests that need objects run on BasicFunctionsScene, which holds an Engine for the
 * length of one test, and build their trees with Child. The name, counter and angle helpers take
 * plain values and run without an Engine, the first two over tables of cases.
 */
#include "game/framework/foundation/BasicFunctions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/framework/foundation/GenericVehicleController.h"

using foundation::BasicFunctions;

namespace {

// Returns the new child rather than the parent, so calls nest into a chain: Child(Child(a, "A1"),
// "Target") hangs Target two levels below a.
GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

class BasicFunctionsScene : public ::testing::Test {
  protected:
    // GoogleTest constructs a new fixture for each test, so the Engine exists before the test body
    // creates its first object and goes away after it.
    Engine engine;
};

// ---- hierarchy ----

TEST_F(BasicFunctionsScene, NameSearchIsDepthFirstAndCountsTheRoot) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = Child(root, "A");
    // Two objects share the name Target: this one three levels down under A, and a direct child of
    // Root added later. A breadth-first search would return the shallow one and fail the test.
    GameObject* deep = Child(Child(a, "A1"), "Target");
    Child(root, "Target");
    EXPECT_EQ(BasicFunctions::GetTransformInChildsByName(root->transform(), "Root"), root->transform());
    // The first child's whole subtree comes before the second child.
    EXPECT_EQ(BasicFunctions::GetTransformInChildsByName(root->transform(), "Target"), deep->transform());
    EXPECT_EQ(BasicFunctions::GetSceneObjectInChildsByName(root->transform(), "Target"), deep);
    // Names compare case-sensitively, and a null root is a legal argument that yields null.
    EXPECT_EQ(BasicFunctions::GetTransformInChildsByName(root->transform(), "target"), nullptr);
    EXPECT_EQ(BasicFunctions::GetSceneObjectInChildsByName(nullptr, "Target"), nullptr);
}

TEST_F(BasicFunctionsScene, ParentWalkFindsTheVehicle) {
    GameObject* car = GameObject::Create("Car");
    auto* controller = car->AddComponent<GenericVehicleController>();
    // The wheel sits two levels below the controller, so looking only at the direct parent would
    // not find it. The lamp has no controller at any level, and its walk must end in null.
    GameObject* wheel = Child(Child(car, "Body"), "Wheel");
    EXPECT_EQ(BasicFunctions::GetParentGenericVehicleController(wheel->transform()), controller);
    EXPECT_EQ(BasicFunctions::GetParentGenericVehicleController(GameObject::Create("Lamp")->transform()),
              nullptr);
    EXPECT_EQ(BasicFunctions::GetParentGenericMainCharacter(wheel->transform()), nullptr);
}

TEST_F(BasicFunctionsScene, ContainersAreFoundOrCreatedOnce) {
    GameObject* first = BasicFunctions::CreateContainerIfNotExists("_PARTICLES");
    EXPECT_EQ(BasicFunctions::CreateContainerIfNotExists("_PARTICLES"), first);
    // A created container sits at the top of the scene, without a parent.
    EXPECT_EQ(first->transform()->parent(), nullptr);
}

TEST_F(BasicFunctionsScene, CentroidIsTheMiddleOfTheBox) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    a->transform()->SetPosition({0, 0, 0});
    b->transform()->SetPosition({10, 2, -4});
    c->transform()->SetPosition({1, 1, 1});  // inside the box: moves nothing
    // The bounds run from (0, 0, -4) to (10, 2, 1), and their middle is (5, 1, -1.5). An average
    // of the three positions would give x = 11/3 instead, so the test tells the two methods apart.
    EXPECT_EQ(BasicFunctions::GetCentroid({a->transform(), b->transform(), c->transform()}),
              Vector3(5, 1, -1.5f));
    // An empty list gives the origin, so callers can't tell it from a real centroid there.
    EXPECT_EQ(BasicFunctions::GetCentroid({}), Vector3::zero);
}

// ---- physics ----

TEST_F(BasicFunctionsScene, RadiusPushStopsAtTheFirstBodyInRange) {
    GameObject* root = GameObject::Create("Ragdoll");
    GameObject* hips = Child(root, "Hips");
    auto* hipsBody = hips->AddComponent<Rigidbody>();
    hipsBody->useGravity = false;
    GameObject* leg = Child(hips, "Leg");
    auto* legBody = leg->AddComponent<Rigidbody>();
    legBody->useGravity = false;
    // The leg lies at the same place as the hips, well within the radius. Its own velocity
    // therefore survives only because the visit ends at the hips, not because of distance.
    legBody->SetVelocity({0, 7, 0});
    BasicFunctions::SetVelocityToAllChildsInRadiusOfPosition(root->transform(), {-1, 0, 0}, {0, 0, 0}, 4.0f,
                                                             2.0f);
    // The direction from o (-1, 0, 0) to p (0, 0, 0) is (1, 0, 0); times speed 4 that is (4, 0,
    // 0). The root has no body, so the search passes through it to the hips.
    EXPECT_EQ(hipsBody->velocity(), Vector3(4, 0, 0));
    EXPECT_EQ(legBody->velocity(), Vector3(0, 7, 0));
}

TEST_F(BasicFunctionsScene, PushSkipsKinematicBodiesAndBodiesOutOfRange) {
    GameObject* root = GameObject::Create("Ragdoll");
    // The kinematic root lies exactly at p but doesn't count as a pushed body, so its children are
    // still visited.
    root->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* far = Child(root, "Far");
    far->transform()->SetPosition({10, 0, 0});
    auto* farBody = far->AddComponent<Rigidbody>();
    farBody->useGravity = false;
    GameObject* near = Child(root, "Near");
    near->transform()->SetPosition({0, 1, 0});
    auto* nearBody = near->AddComponent<Rigidbody>();
    nearBody->useGravity = false;
    BasicFunctions::SetVelocityToAllChildsInRadiusOfPosition(root->transform(), {0, -1, 0}, {0, 0, 0}, 2.0f,
                                                             3.0f);
    // Far is 10 units from p, beyond the radius of 3. Near is 1 unit away and gets the unit vector
    // from o to p, (0, 1, 0), times speed 2.
    EXPECT_EQ(farBody->velocity(), Vector3::zero);
    EXPECT_EQ(nearBody->velocity(), Vector3(0, 2, 0));
    // The blast push without the radius reaches the far body too, along o → its own position.
    BasicFunctions::SetVelocityToAllChildsInRadiusOfPosition(root->transform(), {0, 0, 0}, {0, 0, 0}, 3.0f,
                                                             3.0f, false);
    // With the last argument false, distance no longer filters: (10, 0, 0) minus o normalizes to
    // (1, 0, 0), times speed 3.
    EXPECT_EQ(farBody->velocity(), Vector3(3, 0, 0));
}

// Freezing makes the body kinematic and disables the solid collider, while the trigger stays
// enabled so that it can go on sensing. Activating must undo both changes.
TEST_F(BasicFunctionsScene, RagdollFreezeKeepsTriggers) {
    GameObject* root = GameObject::Create("Ragdoll");
    auto* body = root->AddComponent<Rigidbody>();
    auto* solid = root->AddComponent<BoxCollider>();
    GameObject* sensor = Child(root, "Sensor");
    auto* trigger = sensor->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    BasicFunctions::DeactivateChildsRigidBody(root->transform());
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(solid->enabled());
    EXPECT_TRUE(trigger->enabled());
    BasicFunctions::ActivateChildsRigidBody(root->transform());
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(solid->enabled());
}

TEST_F(BasicFunctionsScene, SoundOnADisabledSourceIsSetButNotPlayed) {
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetEnabled(false);
    // The volume is written even though the source is disabled, so a caller may set it ahead of
    // enabling. The null clip keeps the test free of assets.
    BasicFunctions::PlaySound(source, nullptr, 0.3f);
    EXPECT_FLOAT_EQ(source->volume, 0.3f);
    EXPECT_FALSE(source->isPlaying());
}

// ---- pure helpers ----

struct NameCase {
    const char* name;
    bool isMainCharacter;
};

// GoogleTest finds PrintTo by argument-dependent lookup. Without it, a failing case would be shown
// as the raw bytes of the struct, pointer included.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(std::string(c.name));
}

class MainCharacterNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(MainCharacterNames, ComparedExactly) {
    EXPECT_EQ(BasicFunctions::GetIsMainCharacter(GetParam().name), GetParam().isMainCharacter);
}

INSTANTIATE_TEST_SUITE_P(Names, MainCharacterNames,
                         ::testing::Values(NameCase{"MainCharacter", true},
                                           NameCase{"CharacterRigidBody", true},
                                           NameCase{"maincharacter", false},
                                           NameCase{"MainCharacter (1)", false}, NameCase{"", false}),
                         [](const auto& info) {
                             // Parameterized test names may hold only letters, digits and
                             // underscores and must be unique. Stripping turns "MainCharacter (1)"
                             // into "MainCharacter1_3", and the empty name becomes "Empty_4"; the
                             // index keeps similar names apart.
                             std::string n;
                             for (char ch : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) n += ch;
                             return (n.empty() ? std::string("Empty") : n) + "_" + std::to_string(info.index);
                         });

struct CounterCase {
    int counter;
    const char* text;
};

void PrintTo(const CounterCase& c, std::ostream* os) {
    *os << "counter " << c.counter;
}

class MilesCounter : public ::testing::TestWithParam<CounterCase> {};

TEST_P(MilesCounter, PadsToFourDigits) {
    EXPECT_EQ(BasicFunctions::GetStringNormalizedCounterForMiles(GetParam().counter), GetParam().text);
}

// The zeros follow the size of the number, not the length of its text: -3 gets three zeros just as
// 7 does, which makes five characters. Numbers above four digits pass through uncut.
INSTANTIATE_TEST_SUITE_P(Counters, MilesCounter,
                         ::testing::Values(CounterCase{0, "0000"}, CounterCase{7, "0007"},
                                           CounterCase{42, "0042"}, CounterCase{512, "0512"},
                                           CounterCase{1234, "1234"}, CounterCase{98765, "98765"},
                                           CounterCase{-3, "000-3"}),
                         [](const auto& info) { return "Index" + std::to_string(info.index); });

TEST(BasicFunctionsAngle, SignFollowsHeight) {
    EXPECT_FLOAT_EQ(BasicFunctions::GetAngleBetweenTwoVector({0, 0, 0}, {0, 1, 0}), 90.0f);
    EXPECT_FLOAT_EQ(BasicFunctions::GetAngleBetweenTwoVector({0, 1, 0}, {0, 0, 0}), -90.0f);
    // Straight left gives +180 rather than -180; the tolerance absorbs float rounding in the
    // conversion to degrees.
    EXPECT_NEAR(BasicFunctions::GetAngleBetweenTwoVector({0, 0, 0}, {-1, 0, 0}), 180.0f, 1e-4f);
    // Coinciding points have no direction; the expected answer is 0 rather than NaN.
    EXPECT_FLOAT_EQ(BasicFunctions::GetAngleBetweenTwoVector({1, 1, 1}, {1, 1, 1}), 0.0f);
}

}  // namespace
