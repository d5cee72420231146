#pragma once

// Small code-built scenes for the framework car's tests: a flat ground and a car with the
// hub, wheel and body structure the car finds by name.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "game/framework/vehicles/CarAIControl.h"
#include "game/framework/vehicles/CarController.h"
#include "game/framework/vehicles/WayPoint.h"
#include "game/framework/vehicles/WayPointDetector.h"
#include "game/framework/vehicles/WheelEffects.h"

namespace cartest {

constexpr float kWheelRadius = 0.35f;
constexpr float kCarMass = 1000.0f;

inline GameObject* BuildGround(float size = 4000.0f) {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->size = {size, 1, size};
    return ground;
}

struct CarOptions {
    Vector3 position{0, 0.9f, 0};
    float heading = 0.0f;  // degrees about Y
    bool withDriver = false;
    bool easySettings = false;
    std::string name = "Car";
};

// A 1 t car: body box, "WheelsHubs" with the four named hubs and their wheel meshes.
inline CarController* BuildCar(const CarOptions& options = {}) {
    static const char* const hubs[4] = {"WheelHubFrontRight", "WheelHubFrontLeft", "WheelHubRearRight",
                                        "WheelHubRearLeft"};
    static const char* const meshes[4] = {"CarWheelFrontRight", "CarWheelFrontLeft", "CarWheelRearRight",
                                          "CarWheelRearLeft"};
    GameObject* car = GameObject::Create(options.name);
    car->transform()->SetPosition(options.position);
    car->transform()->SetEulerAngles({0, options.heading, 0});
    car->AddComponent<BoxCollider>()->size = {1.8f, 0.6f, 4.0f};
    auto* body = car->AddComponent<Rigidbody>();
    body->mass = kCarMass;
    GameObject* hubsRoot = GameObject::Create("WheelsHubs");
    hubsRoot->transform()->SetParent(car->transform(), false);
    for (int i = 0; i < 4; ++i) {
        GameObject* hub = GameObject::Create(hubs[i]);
        hub->transform()->SetParent(hubsRoot->transform(), false);
        hub->transform()->SetLocalPosition({i % 2 == 0 ? 0.8f : -0.8f, -0.3f, i < 2 ? 1.4f : -1.4f});
        auto* wheel = hub->AddComponent<WheelCollider>();
        wheel->radius = kWheelRadius;
        hub->AddComponent<WheelEffects>();
        GameObject* mesh = GameObject::Create(meshes[i]);
        mesh->transform()->SetParent(hub->transform(), false);
    }
    if (options.withDriver) car->AddComponent<CarAIControl>();
    auto* controller = car->AddComponent<CarController>();
    controller->useSuperEasySettings = options.easySettings;
    controller->CentreOfMassOffset = {0, -0.3f, 0};
    // Load ran at creation; the body takes the new centre of mass at once.
    body->SetCenterOfMass(controller->CentreOfMassOffset);
    return controller;
}

// A waypoint with a trigger child that detects cars.
inline WayPoint* BuildWayPoint(int index, const Vector3& position, float triggerRadius = 5.0f) {
    GameObject* object = GameObject::Create("WayPoint" + std::to_string(index));
    object->transform()->SetPosition(position);
    auto* wayPoint = object->AddComponent<WayPoint>();
    wayPoint->index = index;
    GameObject* detector = GameObject::Create("Detector");
    detector->transform()->SetParent(object->transform(), false);
    auto* trigger = detector->AddComponent<SphereCollider>();
    trigger->radius = triggerRadius;
    trigger->isTrigger = true;
    detector->AddComponent<WayPointDetector>();
    return wayPoint;
}

inline float ForwardSpeed(const CarController* car) {
    return Vector3::Dot(car->Rigidbody->velocity(), car->transform()->forward());
}

}  // namespace cartest
