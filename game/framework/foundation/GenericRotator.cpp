/*
 * Spins its transform at a steady rate per second, scaled by a factor drawn once in Start.
 */
#include "game/framework/foundation/GenericRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"

REGISTER_COMPONENT(GenericRotator, Behaviour) {
    FIELDS(rotationVector, maxRandomFactor, multipler, actualRandomFactor);
}

void GenericRotator::Start() {
    actualRandomFactor = Random::Range(1.0f, maxRandomFactor);
}

void GenericRotator::Update() {
    // The factor is 0 until Start has drawn it, so the order matters.
    transform()->Rotate(rotationVector * actualRandomFactor * multipler * Time::deltaTime());
}
