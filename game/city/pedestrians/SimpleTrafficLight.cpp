#include "game/city/pedestrians/SimpleTrafficLight.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

REGISTER_COMPONENT(pedestrians::SimpleTrafficLight, pedestrians::GenericTrafficLight) {
    FIELDS(materialForRed, materialForGreen, listOfObjectsToChangeMaterial, SubMaterialIndex, actualRenderer,
           TimeText);
}
