#include "game/framework/foundation/GenericRotator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"

REGISTER_COMPONENT(GenericRotator, Behaviour) {
    type.Field("rotationVector", &GenericRotator::rotationVector)
        .Field("maxRandomFactor", &GenericRotator::maxRandomFactor)
        .Field("multipler", &GenericRotator::multipler)
        .Field("actualRandomFactor", &GenericRotator::actualRandomFactor);
}

void GenericRotator::Start() {
    actualRandomFactor = Random::Range(1.0f, maxRandomFactor);
}

void GenericRotator::Update() {
    transform()->Rotate(rotationVector * actualRandomFactor * multipler * Time::deltaTime());
}
