/*
 * Checks which touching objects count as obstacles and how a plain camera moves while one does.
 * The parameterised suite dresses one collider per case, calls OnTriggerStay directly and reads
 * the counter, once with a vehicle camera and once without. A separate test steps the engine and
 * follows the camera in and back out.
 */
#include "game/framework/foundation/ThirdPersonCameraAdapter.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/foundation/GenericMainCharacter.h"
#include "game/framework/foundation/GenericObjectBase.h"
#include "game/framework/foundation/GenericPathPoint.h"
#include "game/framework/foundation/GenericScaryZone.h"
#include "game/framework/foundation/GenericVehicleCamera.h"
#include "game/framework/foundation/GenericVehicleController.h"

namespace {

// Describes one touching object and the result expected from each of the two filters.
struct ObstacleCase {
    const char* name;
    std::function<void(GameObject*)> dress;  // makes the touching object what the case names
    bool countsForVehicleCamera;
    bool countsForCharacterCamera;
};

// GoogleTest finds this overload through the argument's type and prints the case name in its
// messages instead of raw bytes.
void PrintTo(const ObstacleCase& c, std::ostream* os) {
    *os << c.name;
}

class AdapterObstacles : public ::testing::TestWithParam<ObstacleCase> {
  protected:
    // Returns whether the dressed object fills the counter. The counter starts at 0 and the engine
    // is not stepped, so a positive value can only come from the one contact reported here.
    bool Counts(bool vehicleCamera) {
        GameObject* cameraObject = GameObject::Create("Camera");
        if (vehicleCamera) cameraObject->AddComponent<GenericVehicleCamera>();
        auto* adapter = GameObject::Create("Adapter")->AddComponent<ThirdPersonCameraAdapter>();
        // Needed before the contact, since OnTriggerStay returns at once without a camera
        // transform.
        adapter->cameraTransform = cameraObject->transform();
        GameObject* other = GameObject::Create("Thing");
        auto* collider = other->AddComponent<BoxCollider>();
        GetParam().dress(other);
        adapter->OnTriggerStay(*collider);
        return adapter->somethingBehindCounter > 0.0f;
    }
    Engine engine;
};

TEST_P(AdapterObstacles, BehindAVehicleCamera) {
    EXPECT_EQ(Counts(true), GetParam().countsForVehicleCamera);
}

TEST_P(AdapterObstacles, BehindACharacterCamera) {
    EXPECT_EQ(Counts(false), GetParam().countsForCharacterCamera);
}

// The eight cases run through both tests above, which gives sixteen tests, each with its own
// fixture and engine.
INSTANTIATE_TEST_SUITE_P(
    Colliders, AdapterObstacles,
    ::testing::Values(
        ObstacleCase{"PlainWall", [](GameObject*) {}, true, true},
        ObstacleCase{"Impostor", [](GameObject* go) { go->SetName("Impostor"); }, false, false},
        ObstacleCase{"DistanceActivatedObject", [](GameObject* go) { go->AddComponent<GenericObjectBase>(); },
                     false, false},
        ObstacleCase{"PathPoint", [](GameObject* go) { go->AddComponent<GenericPathPoint>(); }, false, false},
        ObstacleCase{"PartOfAVehicle",
                     [](GameObject* go) {
                         // The controller sits on the parent, so only a search up the hierarchy
                         // can find it from the collider.
                         GameObject* car = GameObject::Create("Car");
                         car->AddComponent<GenericVehicleController>();
                         go->transform()->SetParent(car->transform(), false);
                     },
                     // The character camera looks at the collider's own object only.
                     false, true},
        ObstacleCase{"ScaryZone", [](GameObject* go) { go->AddComponent<GenericScaryZone>(); }, true, false},
        ObstacleCase{"MainCharacterByName", [](GameObject* go) { go->SetName("CharacterRigidBody"); }, true,
                     false},
        ObstacleCase{"MainCharacterByParent",
                     [](GameObject* go) {
                         // Keeps its plain name, so the main character must be found through the
                         // parent component and not by name.
                         GameObject* body = GameObject::Create("Soldier");
                         body->AddComponent<GenericMainCharacter>();
                         go->transform()->SetParent(body->transform(), false);
                     },
                     true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdapterCharacterCamera, PlainCameraSlidesInAndBack) {
    Engine engine{EngineOptions{.simulatedFps = 50.0f}};
    GameObject* character = GameObject::Create("Character");
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetParent(character->transform(), false);
    cameraObject->transform()->SetLocalPosition({0, 1, -4});
    GameObject* adapterObject = GameObject::Create("Adapter");
    // Kept inactive while the component is added, so that Awake runs only after cameraTransform is
    // set and can record (0, 1, -4) as the base.
    adapterObject->SetActive(false);
    auto* adapter = adapterObject->AddComponent<ThirdPersonCameraAdapter>();
    adapter->cameraTransform = cameraObject->transform();
    adapterObject->SetActive(true);
    // Five seconds outlast the first 200 steps, which take 4 seconds at 50 steps per second. The
    // signal then ends about one second into the second run, leaving some 3 seconds for the way
    // back.
    adapter->somethingBehindCounter = 5.0f;
    engine.Step(200);
    // Each step covers about 0.08 of the remaining way, so after 200 steps the distance left is
    // far below the tolerance.
    EXPECT_NEAR(cameraObject->transform()->localPosition().z, -0.1f, 0.05f);
    engine.Step(200);
    EXPECT_NEAR(cameraObject->transform()->localPosition().z, -4.0f, 0.05f);
}

}  // namespace
