#include "game/framework/combat/GenericPhyBullet.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/GenericWeapon.h"

REGISTER_COMPONENT(GenericPhyBullet, GenericWeaponBase) {
    FIELDS(lastPosition, lifeTime, timeBeforeShowing, linkedWeapon, Weapon_Bullet, maxRayCastDistance);
}
