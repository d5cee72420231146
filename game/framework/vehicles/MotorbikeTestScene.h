/*
 * Assembles the object tree that a MotorbikeController and a MotorbikerIK work on and returns
 * pointers to both. The handlebar and rider hang under MainBody, while the axles with their wheels
 * hang under the root, so pitching MainBody in a wheelie lifts the rider and leaves the wheels in
 * place. ForwardSpeed then measures how the finished bike moves.
 */
#pragma once

// A code-built motorbike for tests: body, visible body, handlebar, wheels and axles, and an optional
// rider with a crash probe, built inactive so that the scene references are set before the bike wakes.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/framework/vehicles/MotorbikeController.h"
#include "game/framework/vehicles/MotorbikerIK.h"

namespace biketest {

constexpr float kBikeMass = 250.0f;

struct BikeOptions {
    // Wheel centres lie 0.35 below the root with a radius of 0.3, so at this height the tyres
    // start 0.1 above y = 0 and the bike drops gently onto its suspension.
    Vector3 position{0, 0.75f, 0};
    float heading = 0.0f;  // degrees about Y
    bool withRider = false;
    bool crashingAllowed = false;
    std::string name = "Motorbike";
};

// Plain pointers to scene objects, which this struct does not own; `rider` stays null without
// withRider.
struct Bike {
    MotorbikeController* controller = nullptr;
    MotorbikerIK* rider = nullptr;
};

inline Transform* Child(Transform* parent, const std::string& name, const Vector3& local) {
    GameObject* object = GameObject::Create(name);
    // Passing false keeps the local values instead of the world pose, so `local` is an offset from
    // the parent.
    object->transform()->SetParent(parent, false);
    object->transform()->SetLocalPosition(local);
    return object->transform();
}

inline Bike BuildBike(const BikeOptions& options = {}) {
    GameObject* root = GameObject::Create(options.name);
    root->SetActive(false);
    root->transform()->SetPosition(options.position);
    root->transform()->SetEulerAngles({0, options.heading, 0});
    auto* box = root->AddComponent<BoxCollider>();
    box->size = {0.4f, 0.5f, 1.4f};
    // The box's underside is 0.15 below the root and the tyres reach down to 0.65, so the body
    // stays clear of the ground.
    box->center = {0, 0.1f, 0};
    root->AddComponent<Rigidbody>()->mass = kBikeMass;
    Transform* mainBody = Child(root->transform(), "MainBody", {0, 0, 0});
    Transform* steer = Child(mainBody, "BikeSteer", {0, 0.3f, 0.6f});
    Transform* frontAxle = Child(root->transform(), "BikeFrontal", {0, -0.35f, 0.75f});
    Transform* backAxle = Child(root->transform(), "BikeBack", {0, -0.35f, -0.75f});
    Transform* frontWheel = Child(frontAxle, "FrontWheel", {0, 0, 0});
    Transform* backWheel = Child(backAxle, "BackWheel", {0, 0, 0});
    for (Transform* wheel : {frontWheel, backWheel}) {
        auto* sphere = wheel->gameObject()->AddComponent<SphereCollider>();
        sphere->radius = 0.3f;
        // Off while riding, when the wheel colliders carry the bike; a crash turns them on.
        sphere->SetEnabled(false);
    }
    auto* bike = root->AddComponent<MotorbikeController>();
    bike->MainBody = mainBody;
    bike->bikeSteer = steer;
    bike->frontWheel = frontWheel;
    bike->backWheel = backWheel;
    bike->bikeFrontal = frontAxle;
    bike->bikeBack = backAxle;
    bike->crashingAllowed = options.crashingAllowed;
    Bike result{bike, nullptr};
    if (options.withRider) {
        Transform* rider = Child(mainBody, "Rider", {0, 0.5f, -0.1f});
        // The probe sits 0.1 ahead of the box's front face at 0.7. Being under the root, it does
        // not tilt with MainBody.
        Transform* probe = Child(root->transform(), "CrashDetectionPoint", {0, 0.1f, 0.8f});
        auto* ik = rider->gameObject()->AddComponent<MotorbikerIK>();
        ik->myBike = root->transform();
        ik->player = rider;
        ik->CrashDetectionPoint = probe;
        result.rider = ik;
    }
    // Awake runs from here on: MotorbikerIK reads myBike and player in it and stores the rider's
    // present pose as the seat.
    root->SetActive(true);
    return result;
}

// Signed: negative when rolling backwards, and in plain velocity units without the factor 4 of
// Speed().
inline float ForwardSpeed(const MotorbikeController* bike) {
    return Vector3::Dot(bike->myRigidbody->velocity(), bike->transform()->forward());
}

}  // namespace biketest
