#pragma once

#include <array>

#include "engine/core/AnimationCurve.h"
#include "engine/math/Vector3.h"

class GameObject;
class VCXCarControllerV2;
class WheelCollider;

// The running gear every drivable player car shares: four wheel colliders on their springs, the six-gear
// table with a torque curve per gear, and the engine, wind, brake and gear-change sounds. The test rig,
// the benchmarks and the city's cars all equip their cars here, so they drive alike.
class PlayerCarBuild {
  public:
    static constexpr int kGears = 6;
    // Top speed of each gear, km/h.
    static constexpr float kGearSpeeds[kGears] = {40.0f, 70.0f, 100.0f, 130.0f, 160.0f, 190.0f};
    static constexpr float kWheelRadius = 0.35f;
    static constexpr float kSuspensionDistance = 0.3f;

    // Where the four wheels sit on the body, relative to the car's root.
    struct Axles {
        float halfTrack = 0.8f;
        float halfWheelbase = 1.4f;
        float height = -0.3f;
        float wheelRadius = kWheelRadius;
    };

    // Full torque up to a little past the gear's top speed, then falling off to none.
    static AnimationCurve GearCurve(float gearTop);

    // Adds the wheel colliders under `wheelParent` (front left, front right, rear left, rear right) and the
    // driving model on `car` with its gear table and sounds. `friction` scales the tyres' grip.
    static VCXCarControllerV2* Equip(GameObject* car, GameObject* wheelParent, const Axles& axles,
                                     float friction = 1.0f);
    // The driving model on `car` over wheel colliders already in place (front left, front right, rear left,
    // rear right), with its gear table and sounds, and a skid-mark feeder on each wheel.
    static VCXCarControllerV2* AddModel(GameObject* car, const std::array<WheelCollider*, 4>& wheels);
    // The four wheel colliders alone, for a body that rolls but is never driven by the player.
    static std::array<WheelCollider*, 4> AddWheels(GameObject* wheelParent, const Axles& axles,
                                                   float friction = 1.0f);
    // The gear table and torque curves alone, for a model whose wheels come from elsewhere.
    static void SetGears(VCXCarControllerV2& model);

  private:
    static WheelCollider* AddWheel(GameObject* parent, const char* name, const Vector3& local, float radius,
                                   float friction);
    static void SetSounds(VCXCarControllerV2& model);
};
