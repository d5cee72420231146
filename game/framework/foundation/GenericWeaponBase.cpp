/*
 * Registers the weapon component, with GenericKiller as its base, and its two flags.
 */
#include "game/framework/foundation/GenericWeaponBase.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericWeaponBase, GenericKiller) {
    FIELDS(MeatExplosionAllowed, ExplosionExtraForceAllowed);
}
