#include "game/weapons/FadeOutDecals.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(FadeOutDecals, Behaviour) {
    type.Field("markDuration", &FadeOutDecals::markDuration)
        .Field("startTime", &FadeOutDecals::startTime)
        .Field("RendererComponent", &FadeOutDecals::RendererComponent)
        .Field("tempColor", &FadeOutDecals::tempColor)
        .Field("myTransform", &FadeOutDecals::myTransform)
        .Field("parentObj", &FadeOutDecals::parentObj)
        .Field("parentObjTransform", &FadeOutDecals::parentObjTransform);
}
