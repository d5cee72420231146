#include "game/framework/foundation/ZORTiltInput.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(ZORTiltInput::AxisOptions, "ForwardAxis", "SidewaysAxis");
REGISTER_ENUM(ZORTiltInput::AxisMapping::MappingType, "NamedAxis", "MousePositionX", "MousePositionY",
              "MousePositionZ");
REGISTER_STRUCT(ZORTiltInput::AxisMapping) {
    FIELDS(type, axisName);
}
REGISTER_COMPONENT(ZORTiltInput, Behaviour) {
    FIELDS(mapping, tiltAroundAxis, fullTiltAngle, centreAngleOffset);
}
