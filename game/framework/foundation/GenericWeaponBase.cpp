#include "game/framework/foundation/GenericWeaponBase.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericWeaponBase, GenericKiller) {
    type.Field("MeatExplosionAllowed", &GenericWeaponBase::MeatExplosionAllowed)
        .Field("ExplosionExtraForceAllowed", &GenericWeaponBase::ExplosionExtraForceAllowed);
}
