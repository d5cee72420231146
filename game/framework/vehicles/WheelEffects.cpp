#include "game/framework/vehicles/WheelEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"

REGISTER_COMPONENT(WheelEffects, Behaviour) {
    FIELDS(skidmarkSmoke, wheelCollider, audioSource, counterBeforeContain, haveToLoad, PlayingAudio);
}
