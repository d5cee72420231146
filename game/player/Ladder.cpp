#include "game/player/Ladder.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/InputControl.h"

REGISTER_COMPONENT(Ladder, Behaviour) {
    FIELDS(playerObj, playClimbingAudio, InputComponent);
}
