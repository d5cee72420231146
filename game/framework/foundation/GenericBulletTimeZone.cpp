#include "game/framework/foundation/GenericBulletTimeZone.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(GenericBulletTimeZone, Behaviour) {
    FIELDS(slowmoTime, slowmoCounter, bulletTimeCamera, transformForCamera);
}
