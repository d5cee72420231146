#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SpringJoint.h"

class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class Transform;

// Carrying and throwing of rigid bodies on a spring.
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
};
