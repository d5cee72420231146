#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Camera;
class Transform;

// Trigger zone that slows time and switches to its own camera.
class GenericBulletTimeZone : public ::Behaviour {
  public:
    float slowmoTime = 2.0f;
    float slowmoCounter = 0.0f;
    Ref<::Camera> bulletTimeCamera;
    Ref<::Transform> transformForCamera;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void Update() override;

  private:
    void SlowDown();
    void RestoreIfSlowing();

    // Only the zone that slowed time gives it back, so an idle zone leaves other time scales alone.
    bool slowingTime_ = false;
};
