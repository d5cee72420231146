#pragma once

#include "engine/core/Ref.h"
#include "game/framework/foundation/GenericCameraCollisionIgnorer.h"

class Collider;
class WayPoint;

// Moves a car's target to the next waypoint.
class WayPointDetector : public ::GenericCameraCollisionIgnorer {
  public:
    Ref<::WayPoint> wayPoint;

    void Start() override;
    void OnTriggerEnter(::Collider& other) override;
};
