/*
 * Declares the trailer component, whose public references are filled in from outside or by Start.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;
class VCXCarControllerV2;
class WheelCollider;

// A trailer hanging in the pulling car's hierarchy.
class VCXTruckTrailer : public ::Behaviour {
  public:
    Ref<::VCXCarControllerV2> carController;
    Ref<::Transform> centerOfMass;
    std::vector<Ref<::Transform>> wheelTransforms;
    std::vector<Ref<::WheelCollider>> wheelColliders;
    // Degrees turned by each wheel, parallel to wheelColliders and reset to zero by Start.
    std::vector<float> rotationValues;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    void PlaceWheel(size_t i);
};
