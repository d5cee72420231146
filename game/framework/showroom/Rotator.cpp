/*
 * Turns the object each frame by its rate times the frame's length, so speed does not depend on
 * frame rate.
 */
#include "game/framework/showroom/Rotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(showroom::Rotator, Behaviour) {
    FIELDS(rotationVector);
}

namespace showroom {

void Rotator::Update() {
    transform()->Rotate(rotationVector * Time::deltaTime());
}

}  // namespace showroom
