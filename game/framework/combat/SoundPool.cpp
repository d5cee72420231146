#include "game/framework/combat/SoundPool.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(SoundPool, Behaviour) {
    FIELDS(audioSourceList, actualPoolIndex);
}
