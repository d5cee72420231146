/*
 * Only registers the camera marker type, which lists no fields.
 */
#include "game/cars/VCXWheelCamera.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(VCXWheelCamera, Behaviour) {}
