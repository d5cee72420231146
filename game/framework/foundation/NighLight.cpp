#include "game/framework/foundation/NighLight.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"

REGISTER_COMPONENT(NighLight, Behaviour) {
    FIELDS(linkedLight);
}
