/*
 * Checks the car components' fields from two sides: the defaults a new component holds, and the
 * values a scene file gives it. The second test loads kCarScene, reads the fields directly in C++
 * and then reads some of them again by name through ReadFieldAsJson, so both loading and reading
 * back are covered.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/SceneLoader.h"
#include "game/cars/VCXAICarController.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/cars/VCXDashboardInputs.h"
#include "game/cars/VCXSkidmarks.h"

using nlohmann::json;

namespace {

// A car with its dashboard and skid-mark mesh, as a scene file would set them up.
const char* kCarScene = R"({"objects": [
  {"id": 1, "name": "Car", "components": [
    {"type": "VCXCarControllerV2", "fields": {
      "ABS": false, "touchId": 3, "engineTorque": 1800.5, "_wheelTypeChoise": "AWD",
      "steeringWheelPivotPos": [4, 5], "carpos": [1, 2, 3], "steeringWheelTextureRect": [1, 2, 30, 40],
      "playerObj": {"ref": 2}, "UIInputs": {"ref": 2, "component": "VCXDashboardInputs"},
      "gearSpeed": [40, 80, 120], "ExtraRearWheelsTransform": [{"ref": 1}, {"ref": 2}]}},
    {"type": "VCXAICarController", "fields": {"obstacleLayers": 5}},
    {"type": "VCXSkidmarks", "fields": {"skidmarks": [{"pos": [1, 0, 0], "intensity": 0.5, "lastIndex": -1}]}}]},
  {"id": 2, "name": "Dashboard", "components": [{"type": "VCXDashboardInputs", "fields": {"_UIType": 1}}]}
]})";

// gtest makes a new fixture for each test, so each one gets its own Engine.
class CarsFields : public ::testing::Test {
  protected:
    Engine engine;
};

}  // namespace

TEST_F(CarsFields, DefaultsFollowTheDrivingModel) {
    // No scene is loaded and no frame is stepped, so the checks see the values before any update
    // or scene file can change them.
    GameObject* go = GameObject::Create("Car");
    auto* car = go->AddComponent<VCXCarControllerV2>();
    EXPECT_EQ(car->_wheelTypeChoise, VCXCarControllerV2::WheelType::RWD);
    EXPECT_FLOAT_EQ(car->engineTorque, 2500.0f);
    EXPECT_FLOAT_EQ(car->maxEngineSoundPitch, 1.75f);
    EXPECT_EQ(car->touchId, -1);
    EXPECT_EQ(car->totalGears, 6);
    EXPECT_TRUE(car->canControl);
    EXPECT_FALSE(car->engineRunning);
    auto* ai = go->AddComponent<VCXAICarController>();
    // -1 sets every bit of the mask, so by default it includes every layer.
    EXPECT_EQ(ai->obstacleLayers.value, -1);
    EXPECT_EQ(ai->nextWaypointPassRadius, 40);
}

TEST_F(CarsFields, SceneValuesOfEveryKindReadBack) {
    // The roots follow the order of the file: roots[0] is the car, id 1, and roots[1] is the
    // dashboard, id 2. The car refers to id 2 before that object appears, so references must also
    // resolve to objects that come later.
    auto roots = SceneLoader::LoadSceneJson(json::parse(kCarScene), "cars");
    ASSERT_EQ(roots.size(), 2u);
    auto* car = roots[0]->GetComponent<VCXCarControllerV2>();
    auto* dash = roots[1]->GetComponent<VCXDashboardInputs>();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(dash, nullptr);
    EXPECT_FALSE(car->ABS);
    EXPECT_EQ(car->touchId, 3);
    EXPECT_FLOAT_EQ(car->engineTorque, 1800.5f);
    EXPECT_EQ(car->_wheelTypeChoise, VCXCarControllerV2::WheelType::AWD);
    EXPECT_EQ(car->playerObj.get(), roots[1]);
    // The same id with a "component" entry gives the component and not the object.
    EXPECT_EQ(car->UIInputs.get(), dash);
    // The scene gives this enum as the number 1 but _wheelTypeChoise by name; both forms must
    // load.
    EXPECT_EQ(dash->_UIType, VCXDashboardInputs::UIType::Tolv);
    ASSERT_EQ(car->ExtraRearWheelsTransform.size(), 2u);
    // A plain object reference in a list of transforms gives that object's transform.
    EXPECT_EQ(car->ExtraRearWheelsTransform[1].get(), roots[1]->transform());

    // An enum reads back as its name, and vectors and rectangles as arrays of numbers.
    EXPECT_EQ(ReadFieldAsJson(car, "_wheelTypeChoise"), json("AWD"));
    EXPECT_EQ(ReadFieldAsJson(car, "steeringWheelPivotPos"), json::parse("[4.0, 5.0]"));
    EXPECT_EQ(ReadFieldAsJson(car, "carpos"), json::parse("[1.0, 2.0, 3.0]"));
    EXPECT_EQ(ReadFieldAsJson(car, "gearSpeed"), json::parse("[40.0, 80.0, 120.0]"));
    EXPECT_EQ(ReadFieldAsJson(car, "steeringWheelTextureRect"), json::parse("[1.0, 2.0, 30.0, 40.0]"));

    auto* ai = roots[0]->GetComponent<VCXAICarController>();
    EXPECT_EQ(ai->obstacleLayers.value, 5);
    auto* marks = roots[0]->GetComponent<VCXSkidmarks>();
    ASSERT_EQ(marks->skidmarks.size(), 1u);
    EXPECT_FLOAT_EQ(marks->skidmarks[0].pos.x, 1.0f);
    EXPECT_FLOAT_EQ(marks->skidmarks[0].intensity, 0.5f);
    EXPECT_EQ(marks->skidmarks[0].lastIndex, -1);
}
