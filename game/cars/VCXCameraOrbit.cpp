#include "game/cars/VCXCameraOrbit.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXCameraOrbit, Behaviour) {
    type.Field("target", &VCXCameraOrbit::target)
        .Field("distance", &VCXCameraOrbit::distance)
        .Field("xSpeed", &VCXCameraOrbit::xSpeed)
        .Field("ySpeed", &VCXCameraOrbit::ySpeed)
        .Field("yMinLimit", &VCXCameraOrbit::yMinLimit)
        .Field("yMaxLimit", &VCXCameraOrbit::yMaxLimit)
        .Field("x", &VCXCameraOrbit::x)
        .Field("y", &VCXCameraOrbit::y);
}
