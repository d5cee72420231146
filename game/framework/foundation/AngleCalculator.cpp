#include "game/framework/foundation/AngleCalculator.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Culture.h"
#include "engine/services/Debug.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(AngleCalculator, Behaviour) {
    FIELDS(A, B);
}

void AngleCalculator::Update() {
    // Both ends are scene values; a missing one leaves nothing to measure.
    if (!A || !B) return;
    const float angle = foundation::BasicFunctions::GetAngleBetweenTwoVector(A->forward(), B->forward());
    Debug::Log("Angle: " + Culture::ToString(angle));
}
