#include "game/city/pedestrians/SimpleTrafficLight.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

REGISTER_COMPONENT(pedestrians::SimpleTrafficLight, pedestrians::GenericTrafficLight) {
    type.Field("materialForRed", &pedestrians::SimpleTrafficLight::materialForRed)
        .Field("materialForGreen", &pedestrians::SimpleTrafficLight::materialForGreen)
        .Field("listOfObjectsToChangeMaterial",
               &pedestrians::SimpleTrafficLight::listOfObjectsToChangeMaterial)
        .Field("SubMaterialIndex", &pedestrians::SimpleTrafficLight::SubMaterialIndex)
        .Field("actualRenderer", &pedestrians::SimpleTrafficLight::actualRenderer)
        .Field("TimeText", &pedestrians::SimpleTrafficLight::TimeText);
}
