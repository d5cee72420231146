#include "game/city/pedestrians/IgnorePedestriansColliderAdder.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(IgnorePedestriansColliderAdder, Behaviour) {
    FIELDS(doIt);
}
