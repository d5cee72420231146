#include "game/city/pedestrians/GenericIndividualDetector.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericIndividualDetector, Behaviour) {}
