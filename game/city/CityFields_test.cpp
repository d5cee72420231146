/*
 * These tests check what the city's components start with, how a scene file's values reach their
 * fields, and how the type registry keeps two modules with like-named classes apart. The field
 * tests run inside an Engine and read the components directly, after either creating them by hand
 * or loading a small scene written in this file. The registry test needs no engine, as it only
 * looks up type entries by their names.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/SceneLoader.h"
#include "game/city/pedestrians/BasicDefines.h"
#include "game/city/pedestrians/GenericObject.h"
#include "game/city/pedestrians/IndividualPathPoint.h"
#include "game/city/pedestrians/PedestrianIndividual.h"
#include "game/city/traffic/BasicDefines.h"
#include "game/city/traffic/CarTrafficVehicle.h"
#include "game/city/traffic/GenericObject.h"
#include "game/city/traffic/TrafficVehicleHandler.h"

using nlohmann::json;

namespace {

// Objects refer to each other by id, and a reference may point forward: object 1 names object 2
// before it appears. With a "component" the reference means that component; without one, as in
// Impostor, it means the object itself.
const char* kCityScene = R"({"objects": [
  {"id": 1, "name": "Pedestrian", "components": [
    {"type": "PedestrianIndividual", "fields": {
      "hudName": "PEDESTRIAN", "gender": "female", "actualBehavior": 1, "walkingStateTimeRange": [2, 3],
      "baseLife": 60, "gorandom": true, "basePathPoint": {"ref": 2, "component": "IndividualPathPoint"},
      "actualAnimation": "Walk"}}]},
  {"id": 2, "name": "NormalPoint_1", "components": [{"type": "IndividualPathPoint", "fields": {"probability": 7}}]},
  {"id": 3, "name": "Taxi", "components": [
    {"type": "CarTrafficVehicle", "fields": {"damagecar": 4, "keyToIncreaseMaxSpeed": 107, "Impostor": {"ref": 1}}}]},
  {"id": 4, "name": "TrafficVehicleHandler", "components": [
    {"type": "TrafficVehicleHandler", "fields": {"genericObjectList": [{"ref": 3, "component": "CarTrafficVehicle"}],
     "timeRangeBetweenUpdates": [0.5, 1]}}]}
]})";

class CityFields : public ::testing::Test {
  protected:
    // The test framework makes a new fixture for each test, so the engine exists before the body
    // creates an object and no object carries over to the next test.
    Engine engine;
};

}  // namespace

TEST_F(CityFields, PedestrianAndTrafficDefaults) {
    GameObject* go = GameObject::Create("Pedestrian");
    auto* p = go->AddComponent<PedestrianIndividual>();
    EXPECT_EQ(p->hudName, "GENERIC OBJECT");
    EXPECT_EQ(p->state, GenericIndividual::cState::idle);
    EXPECT_EQ(p->gender, GenericIndividual::cGender::other);
    EXPECT_EQ(p->actualBehavior, GenericIndividual::cBehavior::neutral);
    EXPECT_FLOAT_EQ(p->walkingrobability, 75.0f);
    EXPECT_FLOAT_EQ(p->GetWorkingDistance(), 40.0f);
    auto* car = GameObject::Create("Car")->AddComponent<CarTrafficVehicle>();
    EXPECT_FLOAT_EQ(car->impostorMaxSpeed, 20.0f);
    EXPECT_EQ(car->keyToIncreaseAcceleration, KeyCode::W);
    // The answer is worked out from the flag at each call: the same car says yes here and no once
    // forceImpostorStoppedIfExists is set.
    EXPECT_TRUE(car->GetSplineMovementAllowed());
    car->forceImpostorStoppedIfExists = true;
    EXPECT_FALSE(car->GetSplineMovementAllowed());
}

TEST_F(CityFields, SceneValuesReachInheritedAndOwnFields) {
    auto roots = SceneLoader::LoadSceneJson(json::parse(kCityScene), "city");
    // The checks below index the roots directly, in the order the scene lists them, so a wrong
    // count has to end the test here.
    ASSERT_EQ(roots.size(), 4u);
    auto* p = roots[0]->GetComponent<PedestrianIndividual>();
    auto* point = roots[1]->GetComponent<IndividualPathPoint>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->hudName, "PEDESTRIAN");
    // Enums load in two forms: gender is given by name, while actualBehavior is given as the
    // number 1 and arrives as brave.
    EXPECT_EQ(p->gender, GenericIndividual::cGender::female);
    EXPECT_EQ(p->actualBehavior, GenericIndividual::cBehavior::brave);
    // A two-number array fills x and then y, so [2, 3] puts 3 in y.
    EXPECT_FLOAT_EQ(p->walkingStateTimeRange.y, 3.0f);
    EXPECT_TRUE(p->gorandom);
    EXPECT_EQ(p->basePathPoint.get(), point);
    EXPECT_EQ(point->probability, 7);
    // These two go through the reflected field lookup by name instead of a C++ member. The scene's
    // whole number 60 reads back equal to 60.0.
    EXPECT_EQ(ReadFieldAsJson(p, "actualAnimation"), json("Walk"));
    EXPECT_EQ(ReadFieldAsJson(p, "baseLife"), json(60.0));

    auto* car = roots[2]->GetComponent<CarTrafficVehicle>();
    EXPECT_EQ(car->damagecar, 4);
    // Key codes are plain numbers in the scene: 107 has to come out as the K key.
    EXPECT_EQ(car->keyToIncreaseMaxSpeed, KeyCode::K);
    EXPECT_EQ(car->Impostor.get(), roots[0]);
    auto* handler = roots[3]->GetComponent<TrafficVehicleHandler>();
    ASSERT_EQ(handler->genericObjectList.size(), 1u);
    EXPECT_EQ(handler->genericObjectList[0].get(), car);
    EXPECT_FLOAT_EQ(handler->timeRangeBetweenUpdates.x, 0.5f);
}

TEST(CityRegistry, TrafficAndPedestrianModulesKeepTheirOwnClasses) {
    const char* pairs[][2] = {
        {"traffic::GenericObject", "pedestrians::GenericObject"},
        {"traffic::ScaryZone", "pedestrians::ScaryZone"},
        {"traffic::NonStopZone", "pedestrians::NonStopZone"},
        {"traffic::GenericTrafficLight", "pedestrians::GenericTrafficLight"},
        {"traffic::SimpleTrafficLight", "pedestrians::SimpleTrafficLight"},
        {"traffic::MaterialRandomizer", "pedestrians::MaterialRandomizer"},
        {"traffic::DisableCastShadowsForAllInside", "pedestrians::DisableCastShadowsForAllInside"},
        {"traffic::DisableReceiveShadowsForAllInside", "pedestrians::DisableReceiveShadowsForAllInside"},
        {"traffic::BasicDefines", "pedestrians::BasicDefines"},
        {"traffic::BasicFunctions", "pedestrians::BasicFunctions"},
    };
    for (auto& pair : pairs) {
        // Names the pair in each failure message, since the checks in this loop read the same for
        // all pairs.
        SCOPED_TRACE(pair[0]);
        const TypeInfo* a = TypeRegistry::Find(pair[0]);
        const TypeInfo* b = TypeRegistry::Find(pair[1]);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        // Both the entry and the C++ type behind it must differ; two entries leading to one class
        // would pass the first check and fail the second.
        EXPECT_NE(a, b);
        EXPECT_NE(a->typeIndex, b->typeIndex);
    }
    // A pedestrian is a pedestrian-side object, never a traffic one.
    const TypeInfo* pedestrian = TypeRegistry::Find("PedestrianIndividual");
    // IsA follows the base classes, so it shows which module's GenericObject each class really
    // inherits from.
    EXPECT_TRUE(pedestrian->IsA(*TypeRegistry::Find("pedestrians::GenericObject")));
    EXPECT_FALSE(pedestrian->IsA(*TypeRegistry::Find("traffic::GenericObject")));
    EXPECT_TRUE(TypeRegistry::Find("CarTrafficVehicle")->IsA(*TypeRegistry::Find("traffic::GenericObject")));
    EXPECT_EQ(traffic::BasicDefines::TRAFFIC_VEHICLES_CONTAINER_NAME, "TRAFFIC_VEHICLES_CONTAINER");
    EXPECT_EQ(pedestrians::BasicDefines::INDIVIDUALS_CONTAINER_NAME, "INDIVIDUALS_CONTAINER");
}
