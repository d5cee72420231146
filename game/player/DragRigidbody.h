#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SpringJoint.h"

class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class GameObject;
class InputControl;
class Ironsights;
class Rigidbody;
class Transform;

// Carrying and throwing: holding use on a loose body within reach hangs it on a spring from a kinematic
// dragger in front of the view; fire throws it, and letting go, zooming, dying or leaving it behind drops it.
class DragRigidbody : public Behaviour {
  public:
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<InputControl> InputComponent;
    float spring = 75.0f;
    float damper = 1.0f;
    float drag = 10.0f;
    float angularDrag = 5.0f;
    float distance = 0.0f;
    float reachDistance = 2.5f;
    float reachDistanceAmt = 0.0f;
    float throwForce = 7.0f;
    bool attachToCenterOfMass = false;
    Ref<SpringJoint> springJoint;
    float oldDrag = 0.0f;
    float oldAngularDrag = 0.0f;
    bool dragState = false;
    Vector3 dragDirRayCast;
    Vector3 dragDirRay;
    bool dropOnPlayerCollision = false;
    LayerMask layersToDrag;
    Ref<Transform> mainCamTransform;

    void Start() override;
    void Update() override;
    Routine DragObject(float dist);
    void DropObject();

    // Reach corrected for the player's height; the plain reach when the height correction would divide
    // by zero or turn the reach negative.
    static float CorrectedReach(float reach, float heightMod, float capsuleHeight);
    // The throw's impulse: bodies lighter than 1 are thrown as if they weighed 0.5.
    static float ThrowImpulse(float throwForce, float mass);

  private:
    bool CanPickUp() const;
    void TryPickUp();
    Vector3 AimDirection() const;
    CameraControl* cameraControl() const;
    float now() const;
    float holdRange() const;
    void EndCarry();
};
