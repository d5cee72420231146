#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Collider;
class FPSPlayer;
class FPSRigidBodyWalker;
class GameObject;
class Rigidbody;
class Transform;

// On the simplified body of a traffic vehicle: tells the vehicle handler which vehicle the framework
// character is near, and carries the first-person player as a passenger of a taxi. Walking into the detector
// seats the player; leaving it sets the player down where they are.
class VehicleDetector : public ::Behaviour {
  public:
    Ref<::FPSRigidBodyWalker> rigid;
    Ref<::Rigidbody> rigid1;

    // Seconds the boarding player is held still, and before a left taxi counts as running again.
    static constexpr float kBoardingHold = 2.0f;
    static constexpr float kLeavingDelay = 2.0f;
    // Children of the car body, by index.
    static constexpr int kFirstPushingCollider = 1;
    static constexpr int kLastPushingCollider = 4;
    static constexpr int kShownWhileEmpty = 5;
    static constexpr int kShownWhileRiding = 6;
    static constexpr int kAlsoShownWhileRiding = 7;
    static constexpr int kSeatMarker = 8;

    void OnEnable() override;
    void OnTriggerEnter(::Collider& other) override;
    void OnTriggerExit(::Collider& other) override;

    Routine delayenter();
    Routine delayexit();

  private:
    void TellHandler(::Collider& other, bool entering);
    // The first-person player the collider belongs to, when it may ride this vehicle.
    ::FPSPlayer* TaxiPassenger(::Collider& other) const;
    void Board(::FPSPlayer& player);
    void SetDown(::FPSPlayer& player);
    void ShowRidingLook(bool riding);
    void SetView(::FPSPlayer& player, bool thirdPerson);
    ::Transform* Body() const;
    ::GameObject* BodyChild(int index) const;
};
