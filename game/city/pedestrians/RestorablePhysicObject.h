#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class Rigidbody;
struct Collision;

// A street prop that stands frozen until a vehicle knocks it, and goes back to its pose once the camera is
// far away.
class RestorablePhysicObject : public ::Behaviour {
  public:
    Vector3 basePosition;
    Quaternion baseRotation = Quaternion::identity;
    Ref<::Rigidbody> actualRigidbody;

    // The body added to a prop that has none.
    static constexpr float kAddedBodyMass = 50.0f;

    void Start() override;
    void OnCollisionEnter(const ::Collision& collision) override;

    // Back to the pose taken at start, frozen again.
    void Restore();

  private:
    void Freeze(bool frozen);
};
