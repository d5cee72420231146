#include "game/player/InspectorButtonAttribute.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(InspectorButtonAttribute) {
    type.Field("MethodName", &InspectorButtonAttribute::MethodName)
        .Field("ButtonWidth", &InspectorButtonAttribute::ButtonWidth);
}
