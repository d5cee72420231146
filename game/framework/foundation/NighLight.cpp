#include "game/framework/foundation/NighLight.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"

REGISTER_COMPONENT(NighLight, Behaviour) {
    type.Field("linkedLight", &NighLight::linkedLight);
}
