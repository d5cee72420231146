#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class FPSRigidBodyWalker;
class Rigidbody;

// Boards and sets down the first-person player on a traffic taxi.
class VehicleDetector : public ::Behaviour {
  public:
    Ref<::FPSRigidBodyWalker> rigid;
    Ref<::Rigidbody> rigid1;
};
