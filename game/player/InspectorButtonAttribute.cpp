/*
 * Lists the attribute's two fields for the type registry.
 */
#include "game/player/InspectorButtonAttribute.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(InspectorButtonAttribute) {
    FIELDS(MethodName, ButtonWidth);
}
