/*
 * Checks the framework's types from three sides: the defaults they start with, the values they
 * read from a scene, and the names they are registered under. The FrameworkFields tests run with
 * an engine, one adding components in code and the other loading the JSON scene below. The
 * FrameworkModel tests need none, since they look only at plain records, constants and the type
 * registry.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/SceneLoader.h"
#include "game/framework/combat/BasicDefines.h"
#include "game/framework/combat/ConfigParameters.h"
#include "game/framework/combat/GenericWeapon.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/combat/ZORFirstPersonController.h"
#include "game/framework/foundation/BasicDefines.h"
#include "game/framework/foundation/GenericSplineFunction.h"
#include "game/framework/foundation/GenericTrafficLightBase.h"
#include "game/framework/foundation/KeyActionManager.h"
#include "game/framework/foundation/RagdollConfigurator.h"
#include "game/framework/showroom/RagdollConfigurator.h"
#include "game/framework/vehicles/CarController.h"
#include "game/framework/vehicles/missions/ConfigurationType.h"
#include "game/framework/vehicles/missions/GenericMission.h"
#include "game/framework/vehicles/motorbike/BasicDefines.h"

using nlohmann::json;

namespace {

// Mixes the forms a field can take: numbers, text, enums by name and by number, vectors, a nested
// record given in part, and a reference. The character refers to object 2 before that object
// appears, so references can't be resolved in a single pass from top to bottom. Fields left out
// matter too, as the test checks that they keep their defaults.
const char* kCharacterScene = R"({"objects": [
  {"id": 1, "name": "MainCharacter", "components": [
    {"type": "MainCharacter", "fields": {
      "life": 55, "actualAnimationName": "Bazooka", "AIMode": "attacking", "MainSpineRotationType": 0,
      "baseRotation": [0, 0, 0.7071068, 0.7071068], "targetAngles": [100, 200], "WeaponPosition": [0, -1, 0],
      "weaponList": [{"ref": 2, "component": "GenericWeapon"}], "selectedWeapon": 1, "AIType": "enemy",
      "controllableType": "air"}},
    {"type": "ZORFirstPersonController", "fields": {"m_MouseLook": {"MinimumX": -45, "smooth": true},
      "jumpKeyCode": 32}}]},
  {"id": 2, "name": "Rifle", "components": [{"type": "GenericWeapon", "fields": {
    "weaponType": "rifle", "Damage": 25, "damage": 7, "MeatExplosionAllowed": false}}]},
  {"id": 3, "name": "Mission", "components": [{"type": "GenericMission", "fields": {
    "index": 4, "missionText": "DRIVE", "state": "working", "manualWorkingDistance": 12}}]}
]})";

// Googletest builds a new fixture for each test, so the two tests don't share an engine or its
// objects.
class FrameworkFields : public ::testing::Test {
  protected:
    Engine engine;
};

}  // namespace

TEST_F(FrameworkFields, BaseHooksAnswerWithTheirDefaults) {
    GameObject* go = GameObject::Create("Light");
    auto* light = go->AddComponent<GenericTrafficLightBase>();
    EXPECT_EQ(light->state, GenericTrafficLightBase::cState::green);
    EXPECT_FALSE(light->GetRed());
    // The state is changed after the default was checked, which shows that GetRed follows the
    // state and doesn't just return false.
    light->state = GenericTrafficLightBase::cState::red;
    EXPECT_TRUE(light->GetRed());

    auto* mission = go->AddComponent<GenericMission>();
    EXPECT_TRUE(mission->CanBeEnabled());
    EXPECT_EQ(mission->hudName, "GENERIC OBJECT");
    // A distance set by hand must come back unchanged from GetWorkingDistance.
    mission->manualWorkingDistance = 70.0f;
    EXPECT_FLOAT_EQ(mission->GetWorkingDistance(), 70.0f);

    auto* character = go->AddComponent<MainCharacter>();
    EXPECT_EQ(character->AIType, GenericMainCharacter::cAIType::noAI);
    EXPECT_FALSE(character->GetHaveRecenltyShooteed());

    auto* car = go->AddComponent<CarController>();
    // SpeedType names both a field and an enum. In front of :: only the type is considered, so
    // both uses on this line are well formed.
    EXPECT_EQ(car->SpeedType, CarController::SpeedType::MPH);
    EXPECT_EQ(car->carDriveType, CarController::CarDriveType::FourWheelDrive);
    // The four wheel slots exist from construction, before any wheel has been assigned.
    EXPECT_EQ(car->WheelColliders.size(), 4u);
    EXPECT_TRUE(car->GetCameraUpdateAllowed());

    auto* keys = go->AddComponent<KeyActionManager>();
    EXPECT_EQ(keys->runKey, KeyCode::LeftShift);
    EXPECT_EQ(keys->escapeKey, KeyCode::Escape);
}

TEST_F(FrameworkFields, CharacterWeaponAndMissionReadBackFromAScene) {
    auto roots = SceneLoader::LoadSceneJson(json::parse(kCharacterScene), "framework");
    // Fatal, because the lines below index the roots, which come back in scene order: character,
    // rifle, mission.
    ASSERT_EQ(roots.size(), 3u);
    auto* character = roots[0]->GetComponent<MainCharacter>();
    auto* weapon = roots[1]->GetComponent<GenericWeapon>();
    auto* controller = roots[0]->GetComponent<ZORFirstPersonController>();
    auto* mission = roots[2]->GetComponent<GenericMission>();
    ASSERT_NE(character, nullptr);
    ASSERT_NE(weapon, nullptr);
    EXPECT_FLOAT_EQ(character->life, 55.0f);
    EXPECT_EQ(character->actualAnimationName, "Bazooka");
    EXPECT_EQ(character->AIMode, MainCharacter::cAIMode::attacking);
    // The scene gives this enum as the number 0, while the enums around it are given by name; both
    // forms have to work.
    EXPECT_EQ(character->MainSpineRotationType, MainCharacter::cMainSpineRotationType::X);
    EXPECT_EQ(character->AIType, GenericMainCharacter::cAIType::enemy);
    EXPECT_EQ(character->controllableType, GenericMainCharacter::cControllableType::air);
    // The four numbers are read as x, y, z, w. Here z and w are both 0.7071068, a quarter turn
    // around z.
    EXPECT_FLOAT_EQ(character->baseRotation.w, 0.7071068f);
    EXPECT_FLOAT_EQ(character->targetAngles.y, 200.0f);
    EXPECT_FLOAT_EQ(character->WeaponPosition.y, -1.0f);
    ASSERT_EQ(character->weaponList.size(), 1u);
    // The reference names an object id and a component type, and must resolve to the very
    // component on the rifle, not to a copy.
    EXPECT_EQ(character->weaponList[0].get(), weapon);
    // Goes the other way, from field to JSON: an enum set by name is written back as its name, not
    // as a number.
    EXPECT_EQ(ReadFieldAsJson(character, "AIMode"), json("attacking"));
    // The scene doesn't set this one, so the text comes from the class itself.
    EXPECT_EQ(ReadFieldAsJson(character, "ANIMATION_FALLING"), json("Falling"));

    EXPECT_EQ(weapon->weaponType, GenericWeapon::WeaponType::rifle);
    // Damage and damage differ only in case and hold 25 and 7, so a reader that ignored case would
    // mix them up.
    EXPECT_FLOAT_EQ(weapon->Damage, 25.0f);
    EXPECT_FLOAT_EQ(weapon->damage, 7.0f);  // the inherited killer damage is a field of its own
    EXPECT_FALSE(weapon->MeatExplosionAllowed);
    // Not in the scene, so this is the default surviving the load.
    EXPECT_EQ(weapon->MaxBullets, 30);

    // The scene gives only MinimumX and smooth of this record. MaximumX must still be 90
    // afterwards, so a nested record is merged into its defaults and not replaced.
    EXPECT_FLOAT_EQ(controller->m_MouseLook.MinimumX, -45.0f);
    EXPECT_TRUE(controller->m_MouseLook.smooth);
    EXPECT_FLOAT_EQ(controller->m_MouseLook.MaximumX, 90.0f);
    // The scene holds the number 32, which has to arrive as the key code for Space.
    EXPECT_EQ(controller->jumpKeyCode, KeyCode::Space);

    EXPECT_EQ(mission->index, 4);
    EXPECT_EQ(mission->missionText, "DRIVE");
    EXPECT_EQ(mission->state, GenericMission::cState::working);
    EXPECT_FLOAT_EQ(mission->manualWorkingDistance, 12.0f);
}

TEST(FrameworkModel, PlainRecordsAndConstants) {
    // The records are made directly, without a game object, and their arrays must have full length
    // at once, not only after something fills them.
    GenericSplineFunction spline;
    EXPECT_EQ(spline.keyPointVector.size(), 1000u);
    EXPECT_EQ(spline.C.size(), 900u);
    EXPECT_EQ(spline.totalLength, 1000);
    EXPECT_EQ(spline.intermediateSteps, 400);
    ConfigParameters config;
    EXPECT_EQ(config.listOfUnlockedStages.size(), 100u);
    EXPECT_FLOAT_EQ(config.actualXSensitibity, 2.0f);
    ConfigurationType save;
    EXPECT_EQ(save.listOfItemsToUnlock.size(), 40u);
    EXPECT_EQ(save.lastLoadedStartingPoint, -1);
    // A lane's lastCentroid starts at this value and the vehicle killer parks cars there, so a
    // change here reaches both.
    EXPECT_EQ(foundation::BasicDefines::TOO_FAR_POSITION, Vector3(99999.0f, 99999.0f, 99999.0f));
    EXPECT_EQ(foundation::BasicDefines::VERSION, "2.2.3.2");
    EXPECT_EQ(combat::BasicDefines::MAX_SAVED_WEAPONS, 100);
    EXPECT_EQ(motorbike::BasicDefines::gearToEnginePerformanceHash.size(), 22u);
}

TEST(FrameworkModel, ModulesThatReuseANameKeepDistinctTypes) {
    // Each group lists types that share their last name but live in different modules. The
    // registry has to know each under its qualified name and as a type of its own.
    const std::vector<std::vector<const char*>> groups = {
        {"foundation::BasicDefines", "daynight::BasicDefines", "traffic::BasicDefines",
         "thrower::BasicDefines", "pedestrians::BasicDefines", "pickups::BasicDefines", "ads::BasicDefines",
         "combat::BasicDefines", "vehicles::BasicDefines", "car::BasicDefines", "motorbike::BasicDefines",
         "air::BasicDefines", "missions::BasicDefines"},
        {"foundation::BasicFunctions", "traffic::BasicFunctions", "pedestrians::BasicFunctions",
         "combat::BasicFunctions", "vehicles::BasicFunctions", "car::BasicFunctions"},
        {"foundation::MaterialRandomizer", "traffic::MaterialRandomizer", "pedestrians::MaterialRandomizer"},
        {"traffic::DisableCastShadowsForAllInside", "pedestrians::DisableCastShadowsForAllInside",
         "combat::DisableCastShadowsForAllInside"},
        {"traffic::DisableReceiveShadowsForAllInside", "pedestrians::DisableReceiveShadowsForAllInside",
         "combat::DisableReceiveShadowsForAllInside"},
        {"combat::SceneConnector", "car::SceneConnector"},
        {"showroom_carpack::CarShowHandler", "showroom_sportscarpack::CarShowHandler"},
    };
    for (const auto& group : groups) {
        // Holds the types already found in this group. Each new one is compared with all of them,
        // so a group of three names gets three comparisons and no pair is missed.
        std::vector<const TypeInfo*> seen;
        for (const char* name : group) {
            // Adds the name to a failure message, which otherwise would not tell which entry of
            // the loop failed.
            SCOPED_TRACE(name);
            const TypeInfo* info = TypeRegistry::Find(name);
            // Fatal, because the next line reads through the pointer; the first missing name
            // therefore ends the whole test.
            ASSERT_NE(info, nullptr);
            for (const TypeInfo* other : seen) EXPECT_NE(info->typeIndex, other->typeIndex);
            seen.push_back(info);
        }
    }
    // The character pack's ragdoll set-up is the framework's own.
    static_assert(std::is_same_v<showroom::RagdollConfigurator, foundation::RagdollConfigurator>);
    // The showroom name is only an alias for the foundation type, so the registry must hold that
    // type under the foundation name alone.
    EXPECT_EQ(TypeRegistry::Find("showroom::RagdollConfigurator"), nullptr);
    EXPECT_NE(TypeRegistry::Find("foundation::RagdollConfigurator"), nullptr);
}
