#include "game/player/PainFade.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(PainFade, Behaviour) {
    FIELDS(painFadeObj);
}
