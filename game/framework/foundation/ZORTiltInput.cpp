#include "game/framework/foundation/ZORTiltInput.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(ZORTiltInput::AxisOptions, "ForwardAxis", "SidewaysAxis");
REGISTER_ENUM(ZORTiltInput::AxisMapping::MappingType, "NamedAxis", "MousePositionX", "MousePositionY",
              "MousePositionZ");
REGISTER_STRUCT(ZORTiltInput::AxisMapping) {
    type.Field("type", &ZORTiltInput::AxisMapping::type)
        .Field("axisName", &ZORTiltInput::AxisMapping::axisName);
}
REGISTER_COMPONENT(ZORTiltInput, Behaviour) {
    type.Field("mapping", &ZORTiltInput::mapping)
        .Field("tiltAroundAxis", &ZORTiltInput::tiltAroundAxis)
        .Field("fullTiltAngle", &ZORTiltInput::fullTiltAngle)
        .Field("centreAngleOffset", &ZORTiltInput::centreAngleOffset);
}
