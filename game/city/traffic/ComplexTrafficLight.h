#pragma once

#include "engine/core/Ref.h"
#include "game/city/traffic/GenericTrafficLight.h"

class Renderer;
class Transform;

// Traffic light with an amber window and a count-down text.
class ComplexTrafficLight : public ::traffic::GenericTrafficLight {
  public:
    float timeInOrange = 0.0f;
    Ref<::Renderer> actualRenderer;
    Ref<::Transform> TimeText;

    bool GetRed() override;
    void AwakeExtended() override;
    void DoOnGreen() override;
    void DoOnRed() override;
    void UpdateExtended() override;
};
