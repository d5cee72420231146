/*
 * Flips the flashlight in OnEnable, then disables the component so that it can be enabled again.
 */
#include "game/player/nightvision.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(nightvision, Behaviour) {
    FIELDS(flashlight);
}

void nightvision::OnEnable() {
    if (flashlight) flashlight->SetActive(!flashlight->activeInHierarchy());
    SetEnabled(false);
}
