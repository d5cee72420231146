#include "game/menus/SelectMus.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(SelectMus, Behaviour) {
    FIELDS(Tracks, noaudio);
}
