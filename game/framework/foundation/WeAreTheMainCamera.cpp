#include "game/framework/foundation/WeAreTheMainCamera.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(WeAreTheMainCamera, Behaviour) {}
