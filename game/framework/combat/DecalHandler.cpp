#include "game/framework/combat/DecalHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(DecalHandler, Behaviour) {
    FIELDS(bulletDecal, maxDecals, bulletDecalList, actualDecalIndex);
}
