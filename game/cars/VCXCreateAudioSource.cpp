#include "game/cars/VCXCreateAudioSource.h"

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(VCXCreateAudioSource) {}
