#include "game/framework/foundation/GenericBulletTimeZone.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(GenericBulletTimeZone, Behaviour) {
    type.Field("slowmoTime", &GenericBulletTimeZone::slowmoTime)
        .Field("slowmoCounter", &GenericBulletTimeZone::slowmoCounter)
        .Field("bulletTimeCamera", &GenericBulletTimeZone::bulletTimeCamera)
        .Field("transformForCamera", &GenericBulletTimeZone::transformForCamera);
}
