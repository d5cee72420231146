#include "game/framework/vehicles/CharacterRigidBodyController.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(CharacterRigidBodyController, Behaviour) {}
