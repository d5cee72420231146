#include "game/player/TempAudioTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(TempAudioTimer, Behaviour) {
    FIELDS(aSource, obj);
}
