#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/framework/foundation/GenericTrafficLightBase.h"

class Renderer;
class Transform;
struct Color;

namespace traffic {

// Traffic light base: the lamp colours and the count-down text that both light kinds share.
class GenericTrafficLight : public ::GenericTrafficLightBase {
  public:
    // What the count-down text under `timeText` shows; empty without one.
    static std::string ShownText(const ::Transform* timeText);

  protected:
    // Makes the light a distance-activated traffic object and finds its lamp and its "TimeText".
    void SetUpLight(Ref<::Renderer>& lamp, Ref<::Transform>& timeText);
    static void Paint(::Renderer* lamp, const ::Color& color);
    // Whole seconds left, truncated toward zero, then "s".
    void ShowCountdown(::Transform* timeText) const;

    static const ::Color kGreen;
    static const ::Color kAmber;
    static const ::Color kRed;
};

}  // namespace traffic
