#include "game/framework/foundation/AngleCalculator.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(AngleCalculator, Behaviour) {
    FIELDS(A, B);
}
