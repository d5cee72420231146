#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class Camera;

// Crosshair that turns yellow and grows over an enemy, and can make the character fire by itself.
class GenericCrosshair : public ::Behaviour {
  public:
    Color daySceneColor = Color::white;
    Color nightSceneColor = Color::black;
    Color enemyDetectedColor = Color(1.0f, 0.9216f, 0.0157f, 1.0f);
    float enemyDetectedSCale = 3.0f;
    float normalScale = 1.5f;
    float counterBetweenRays = 0.0f;
    bool enemyDetected = false;
    Vector3 baseScale;
    float scaleMultiplier = 1.0f;

    static constexpr float kTimeBetweenRays = 0.5f;

    void Start() override;
    void Update() override;

  private:
    void DetectEnemy(::Camera& camera);
    void ApplyLook();
};
