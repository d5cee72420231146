/*
 * Declares the component that ties a rider to a motorbike: it reads speed, ground contact and
 * steering from the controller and reports crashes back to it.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class Animator;
class AudioSource;
class MotorbikeController;
class Rigidbody;
class Transform;

// The rider's limbs on the bike, and crash detection.
class MotorbikerIK : public ::Behaviour {
  public:
    Ref<::Animator> animator;
    Ref<::Transform> myBike;
    // Falls back to the component's own transform in Awake when left unset.
    Ref<::Transform> player;
    Ref<::Transform> CrashDetectionPoint;
    Ref<::Transform> spineIK;
    Ref<::Transform> rightHandIK;
    Ref<::Transform> leftHandIK;
    Ref<::Transform> rightFootIK;
    Ref<::Transform> leftFootIK;
    Vector3 spineRotation;
    Ref<::AudioSource> getHitSound;
    Vector3 direction;
    Ref<::Rigidbody> bikeRigidbody;
    Ref<::MotorbikeController> actualMotorbikeController;
    // Seat pose relative to the parent, reapplied after a crash and while riding.
    Vector3 myPosition;
    Quaternion myRotation = Quaternion::identity;
    // Seconds left before a thrown rider is restored; 0 while riding.
    float timer = 0.0f;
    float steer = 0.0f;
    // A reserve rather than plain seconds: it drains faster than real time.
    float groundedTime = 0.0f;
    bool grounded = true;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnAnimatorIK(int layerIndex) override;

  private:
    // Needs a controller, which Update checks first.
    bool CrashProbeHits() const;
    void Crash();
    void RestoreRider();
    void FollowSteerAndGround(float dt);
    void PlaceLimb(int goal, ::Transform* target);
};
