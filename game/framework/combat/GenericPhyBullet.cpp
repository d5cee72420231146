#include "game/framework/combat/GenericPhyBullet.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/GenericWeapon.h"

REGISTER_COMPONENT(GenericPhyBullet, GenericWeaponBase) {
    type.Field("lastPosition", &GenericPhyBullet::lastPosition)
        .Field("lifeTime", &GenericPhyBullet::lifeTime)
        .Field("timeBeforeShowing", &GenericPhyBullet::timeBeforeShowing)
        .Field("linkedWeapon", &GenericPhyBullet::linkedWeapon)
        .Field("Weapon_Bullet", &GenericPhyBullet::Weapon_Bullet)
        .Field("maxRayCastDistance", &GenericPhyBullet::maxRayCastDistance);
}
