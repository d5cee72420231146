/*
 * Declares the per-wheel component that keeps its own marks object and its place in the current
 * strip.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class CarController;
class Skidmark;
class Transform;
class WheelCollider;
struct WheelHit;

// Lays skid marks for one wheel.
class WheelSkidmark : public ::Behaviour {
  public:
    Ref<::Skidmark> skidmarksTemplate;
    bool forceManualValues = false;
    float startSlipValue = 1.0f;
    Ref<::Skidmark> skidmarks;
    // Index of the strip's latest mark; -1 makes the next mark start a new strip.
    int lastSkidmark = -1;
    Ref<::WheelCollider> wheel_col;
    Ref<::CarController> parentCarController;
    Ref<::Transform> SkidMarkCreator;

    void Start() override;
    void FixedUpdate() override;

  private:
    bool SlipsEnoughForAMark(const ::WheelHit& hit) const;
};
