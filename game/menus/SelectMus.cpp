#include "game/menus/SelectMus.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(SelectMus, Behaviour) {
    type.Field("Tracks", &SelectMus::Tracks).Field("noaudio", &SelectMus::noaudio);
}
