/*
 * Turns its object a little on every update, by rotationVector scaled with the engine's fixed time
 * step.
 */
#include "game/framework/foundation/GuiImageRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GuiImageRotator, Behaviour) {
    FIELDS(rotationVector);
}

void GuiImageRotator::Update() {
    transform()->Rotate(rotationVector * Time::fixedDeltaTime());
}
