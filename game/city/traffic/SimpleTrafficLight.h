#pragma once

#include "engine/core/Ref.h"
#include "game/city/traffic/GenericTrafficLight.h"

class Renderer;
class Transform;

namespace traffic {

// Two-lamp traffic light with a count-down text.
class SimpleTrafficLight : public ::traffic::GenericTrafficLight {
  public:
    Ref<::Renderer> actualRenderer;
    Ref<::Transform> TimeText;

    void AwakeExtended() override;
    void DoOnGreen() override;
    void DoOnRed() override;
    void UpdateExtended() override;
};

}  // namespace traffic
