#include "game/city/traffic/ComplexTrafficLight.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

REGISTER_COMPONENT(ComplexTrafficLight, traffic::GenericTrafficLight) {
    FIELDS(timeInOrange, actualRenderer, TimeText);
}
