/*
 * Caches the object's rectangle; while none is found, each call looks again.
 */
#include "game/framework/combat/IndicatorsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(IndicatorsHandler, Behaviour) {
    FIELDS(actualRect);
}

::RectTransform* IndicatorsHandler::ActualRect() {
    if (!actualRect) actualRect = GetComponent<RectTransform>();
    return actualRect.get();
}
