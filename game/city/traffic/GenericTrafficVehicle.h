#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/services/KeyCode.h"
#include "game/city/traffic/GenericObject.h"

class FPSPlayer;
class GameObject;
class TrafficVehiclePath;
class Transform;

// A traffic vehicle on its lane slot.
class GenericTrafficVehicle : public ::traffic::GenericObject {
  public:
    float impostorMaxSpeed = 20.0f;
    float impostorAceleration = 1.0f;
    float impostorDeceleration = 4.0f;
    float maxDistanceBeforeEnableSuperBrake = 5.5f;
    float timeBeforeContinueInTheSpline = 1.0f;
    Ref<::GameObject> playerObj2;
    Ref<::FPSPlayer> fps2;
    float offsetToFaceNormals = 0.0f;
    bool speedControledByKeys = false;
    float keysInDecreasingSpeed = 2.0f;
    KeyCode keyToIncreaseAcceleration = ::KeyCode::W;
    KeyCode keyToDecreaseAcceleration = ::KeyCode::S;
    KeyCode keyToIncreaseMaxSpeed = ::KeyCode::M;
    KeyCode keyToDecreaseMaxSpeed = ::KeyCode::N;
    bool canBeEnabled = false;
    Ref<::TrafficVehiclePath> linkedTrafficVehiclePath;
    float actualImpostorSpeed = 0.0f;
    float actualImpostorAcceleration = 0.0f;
    // The car may gain throttle only while this is at most 0.
    float canotBeMovedBySplineCounter = 1.0f;
    Vector3 moveDirection;
    Ref<::Transform> lastDetectedThing;
    Ref<::Transform> AITarget;
    float totalDistanceToNextTarget = 0.0f;

    virtual bool GetSplineMovementAllowed() { return !forceImpostorStoppedIfExists; }
    virtual void AwakeExtended() {}
    virtual void OnEnableExtended() {}
    virtual void OnDisableExtended() {}
    virtual void UpdateExtended() {}
    virtual void OnTriggerStayExtended(Collider& /*col*/) {}
    virtual void OnCollisionEnterExtended(const Collision& /*col*/) {}
    virtual void ResurrectExtended() {}
    virtual void ReceiveHitExtended(Vector3 /*origin*/, Vector3 /*direction*/, float /*damage*/,
                                    float /*speed*/) {}
    virtual bool GetSpecialNoMovementState() { return false; }
    virtual void MakeItReal(std::string /*zone*/) {}
};
