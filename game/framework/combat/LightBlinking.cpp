/*
 * Advances the blink counter and switches the object's light from the phase it returns; comparing
 * that phase with `inverse` swaps the lit half.
 */
#include "game/framework/combat/LightBlinking.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"
#include "game/framework/combat/BlinkCounter.h"

REGISTER_COMPONENT(LightBlinking, Behaviour) {
    FIELDS(inverse, blinkCounter);
}

void LightBlinking::Update() {
    const bool firstHalf = combat::AdvanceBlink(blinkCounter, kCounterSpeed);
    if (auto* light = GetComponent<Light>()) light->SetEnabled(firstHalf != inverse);
}
