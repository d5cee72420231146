#include "game/city/traffic/SimpleTrafficLight.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

REGISTER_COMPONENT(traffic::SimpleTrafficLight, traffic::GenericTrafficLight) {
    FIELDS(actualRenderer, TimeText);
}
