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

    bool CanBeEnabled() override { return canBeEnabled; }
    void Resurrect(std::string zone) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { UpdateExtended(); }

    bool CanBeMovedBySpline() const { return canotBeMovedBySplineCounter <= 0.0f; }
    float TotalDistanceToNextTarget() const { return totalDistanceToNextTarget; }
    float GetDistanceToNextTarget() const;
    void ReceiveHit(Vector3 origin, Vector3 direction, float damage, float speed);
    void UpdateSpeedUsingKeys();
    bool IsTaxi() const;

    // Taxis enabled in the running scene; while any is, `FPSPlayer.taxinear` stays set. A new scene's
    // handler starts the count again.
    static void ResetTaxiCount() { enabledTaxis_ = 0; }

  protected:
    void FindPlayer();
    // Child 1, the simple body in the car's layout.
    ::Transform* BodyChild() const;

  private:
    void EnableTaxi();
    void EnableCar();
    void SetTopSpeedByTraffic(int carsBefore);
    void OffsetLane();
    // False when the copy keeps the look of its previous ride.
    bool RandomLook();

    static inline int enabledTaxis_ = 0;
};
