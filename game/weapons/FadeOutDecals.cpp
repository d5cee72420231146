#include "game/weapons/FadeOutDecals.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(FadeOutDecals, Behaviour) {
    FIELDS(markDuration, startTime, RendererComponent, tempColor, myTransform, parentObj, parentObjTransform);
}
