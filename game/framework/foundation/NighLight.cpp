#include "game/framework/foundation/NighLight.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"

REGISTER_COMPONENT(NighLight, Behaviour) {
    type.Field("linkedLight", &NighLight::linkedLight);
}

#include "engine/core/GameObject.h"
#include "game/framework/foundation/DayNightHandler.h"

void NighLight::Awake() {
    ::DayNightHandler::NighLightList.emplace_back(this);
    if (linkedLight) linkedLight->gameObject()->SetActive(true);
    gameObject()->SetActive(false);
}
