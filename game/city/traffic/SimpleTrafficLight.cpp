/*
 * Connects the generic light's hooks to one renderer and one text: set-up passes both on, green
 * and red repaint the renderer, and the update hook refreshes the countdown.
 */
#include "game/city/traffic/SimpleTrafficLight.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

REGISTER_COMPONENT(traffic::SimpleTrafficLight, traffic::GenericTrafficLight) {
    FIELDS(actualRenderer, TimeText);
}

namespace traffic {

void SimpleTrafficLight::AwakeExtended() {
    SetUpLight(actualRenderer, TimeText);
}

void SimpleTrafficLight::DoOnGreen() {
    Paint(actualRenderer.get(), kGreen);
}

void SimpleTrafficLight::DoOnRed() {
    Paint(actualRenderer.get(), kRed);
}

void SimpleTrafficLight::UpdateExtended() {
    ShowCountdown(TimeText.get());
}

}  // namespace traffic
