/*
 * Adds an amber window to the end of green and paints the lamp to match. The state and the time
 * left in it decide the colour, and amber already counts as red for anyone who asks through
 * GetRed.
 */
#include "game/city/traffic/ComplexTrafficLight.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

REGISTER_COMPONENT(ComplexTrafficLight, traffic::GenericTrafficLight) {
    FIELDS(timeInOrange, actualRenderer, TimeText);
}

bool ComplexTrafficLight::GetRed() {
    return state == cState::red || actualStateTime <= timeInOrange;
}

// The amber window can never outlast green less a second (nor be negative).
void ComplexTrafficLight::DoOnGreen() {
    // With 13 s of green a window of 20 becomes 12, and half a second of green gives 0. The result
    // is stored, so GetRed uses the limited window from then on.
    timeInOrange = std::max(0.0f, std::min(timeInOrange, timeInGreen - 1.0f));
    Paint(actualRenderer.get(), actualStateTime <= timeInOrange ? kAmber : kGreen);
}

void ComplexTrafficLight::AwakeExtended() {
    SetUpLight(actualRenderer, TimeText);
}

void ComplexTrafficLight::DoOnRed() {
    Paint(actualRenderer.get(), kRed);
}

void ComplexTrafficLight::UpdateExtended() {
    ShowCountdown(TimeText.get());
}
