#include "game/framework/combat/MedicamentBox.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(MedicamentBox, GenericReinforcementBox) {
    FIELDS(lifeToRestore);
}
