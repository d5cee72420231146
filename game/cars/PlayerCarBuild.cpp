/*
 * Equips a car object with wheel colliders, the driving model, gear data and sounds. Equip runs
 * the whole chain: AddWheels creates the four wheels, and AddModel wires them into a new model and
 * then fills in gears and sounds. The order front left, front right, rear left, rear right is the
 * contract between the two steps, since the array carries no names.
 */
#include "game/cars/PlayerCarBuild.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Resources.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/cars/VCXWheelCollider.h"

namespace {

// The curve's knee and its end, as multiples of the gear's top speed.
constexpr float kCurveKnee = 1.2f;
constexpr float kCurveKneeTorque = 0.8f;
// Must stay above the knee so that the curve's keys keep rising in speed.
constexpr float kCurveEnd = 1.5f;

}  // namespace

// For the 40 km/h gear the keys are 1.0 at 0, 0.8 at 48 and 0 at 60, so the pull ends beyond the
// gear's top speed.
AnimationCurve PlayerCarBuild::GearCurve(float gearTop) {
    return AnimationCurve(
        {{0.0f, 1.0f}, {gearTop * kCurveKnee, kCurveKneeTorque}, {gearTop * kCurveEnd, 0.0f}});
}

VCXCarControllerV2* PlayerCarBuild::Equip(GameObject* car, GameObject* wheelParent, const Axles& axles,
                                          float friction) {
    return AddModel(car, AddWheels(wheelParent, axles, friction));
}

// A null wheel is stored as it is and gets no skid-mark feeder; a wheel that already has a feeder
// does not get a second.
VCXCarControllerV2* PlayerCarBuild::AddModel(GameObject* car, const std::array<WheelCollider*, 4>& wheels) {
    auto* model = car->AddComponent<VCXCarControllerV2>();
    model->FrontLeftWheelCollider = wheels[0];
    model->FrontRightWheelCollider = wheels[1];
    model->RearLeftWheelCollider = wheels[2];
    model->RearRightWheelCollider = wheels[3];
    // Each wheel lays its own skid marks into the scene's skid-mark mesh.
    for (WheelCollider* w : wheels)
        if (w && !w->GetComponent<VCXWheelCollider>()) w->gameObject()->AddComponent<VCXWheelCollider>();
    SetGears(*model);
    SetSounds(*model);
    return model;
}

std::array<WheelCollider*, 4> PlayerCarBuild::AddWheels(GameObject* wheelParent, const Axles& axles,
                                                        float friction) {
    const float x = axles.halfTrack, y = axles.height, z = axles.halfWheelbase, r = axles.wheelRadius;
    return {AddWheel(wheelParent, "Wheel FL", {-x, y, z}, r, friction),
            AddWheel(wheelParent, "Wheel FR", {x, y, z}, r, friction),
            AddWheel(wheelParent, "Wheel RL", {-x, y, -z}, r, friction),
            AddWheel(wheelParent, "Wheel RR", {x, y, -z}, r, friction)};
}

// Clearing first lets this run again on a model that already has gears. Entry i of both lists
// describes the same gear, and totalGears must match their length.
void PlayerCarBuild::SetGears(VCXCarControllerV2& model) {
    model.gearSpeed.clear();
    model.engineTorqueCurve.clear();
    for (float g : kGearSpeeds) {
        model.gearSpeed.push_back(g);
        model.engineTorqueCurve.push_back(GearCurve(g));
    }
    model.totalGears = kGears;
}

WheelCollider* PlayerCarBuild::AddWheel(GameObject* parent, const char* name, const Vector3& local,
                                        float radius, float friction) {
    GameObject* w = GameObject::Create(name);
    w->transform()->SetParent(parent->transform(), false);
    w->transform()->SetLocalPosition(local);
    auto* wheel = w->AddComponent<WheelCollider>();
    wheel->radius = radius;
    wheel->suspensionDistance = kSuspensionDistance;
    // One value sets the grip along and across the tyre alike.
    wheel->forwardFriction.stiffness = friction;
    wheel->sidewaysFriction.stiffness = friction;
    return wheel;
}

void PlayerCarBuild::SetSounds(VCXCarControllerV2& model) {
    model.engineStartClip = Resources::Load<AudioClip>("car_start");
    model.engineClipOn = Resources::Load<AudioClip>("car_engine_on");
    model.engineClipOff = Resources::Load<AudioClip>("car_engine_off");
    model.windClip = Resources::Load<AudioClip>("car_wind");
    model.brakeClip = Resources::Load<AudioClip>("car_brake");
    model.gearShiftingClips = {Resources::Load<AudioClip>("car_gear")};
}
