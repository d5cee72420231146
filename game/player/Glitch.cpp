#include "game/player/Glitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Glitch, Behaviour) {
    FIELDS(glitchobject, glitchsound);
}
