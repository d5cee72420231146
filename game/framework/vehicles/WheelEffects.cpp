#include "game/framework/vehicles/WheelEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"

REGISTER_COMPONENT(WheelEffects, Behaviour) {
    type.Field("skidmarkSmoke", &WheelEffects::skidmarkSmoke)
        .Field("wheelCollider", &WheelEffects::wheelCollider)
        .Field("audioSource", &WheelEffects::audioSource)
        .Field("counterBeforeContain", &WheelEffects::counterBeforeContain)
        .Field("haveToLoad", &WheelEffects::haveToLoad)
        .Field("PlayingAudio", &WheelEffects::PlayingAudio);
}
