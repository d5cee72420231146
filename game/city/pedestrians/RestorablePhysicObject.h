#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class Rigidbody;

// A prop that goes back to its pose once out of sight.
class RestorablePhysicObject : public ::Behaviour {
  public:
    Vector3 basePosition;
    Quaternion baseRotation = Quaternion::identity;
    Ref<::Rigidbody> actualRigidbody;
};
