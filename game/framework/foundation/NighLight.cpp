/*
 * On waking, each lamp adds itself to the shared list in DayNightHandler, switches its linked
 * light's object on and then its own object off.
 */
#include "game/framework/foundation/NighLight.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"
#include "game/framework/foundation/DayNightHandler.h"

REGISTER_COMPONENT(NighLight, Behaviour) {
    FIELDS(linkedLight);
}

void NighLight::Awake() {
    ::DayNightHandler::NighLightList.emplace_back(this);
    if (linkedLight) linkedLight->gameObject()->SetActive(true);
    gameObject()->SetActive(false);
}
