#include "game/framework/vehicles/CarAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/vehicles/CarController.h"

REGISTER_ENUM(CarAudio::EngineAudioOptions, "Simple", "FourChannel");
REGISTER_COMPONENT(CarAudio, Behaviour) {
    type.Field("engineSoundStyle", &CarAudio::engineSoundStyle)
        .Field("lowAccelClip", &CarAudio::lowAccelClip)
        .Field("lowDecelClip", &CarAudio::lowDecelClip)
        .Field("highAccelClip", &CarAudio::highAccelClip)
        .Field("highDecelClip", &CarAudio::highDecelClip)
        .Field("pitchMultiplier", &CarAudio::pitchMultiplier)
        .Field("lowPitchMin", &CarAudio::lowPitchMin)
        .Field("lowPitchMax", &CarAudio::lowPitchMax)
        .Field("highPitchMultiplier", &CarAudio::highPitchMultiplier)
        .Field("maxRolloffDistance", &CarAudio::maxRolloffDistance)
        .Field("dopplerLevel", &CarAudio::dopplerLevel)
        .Field("useDoppler", &CarAudio::useDoppler)
        .Field("m_LowAccel", &CarAudio::m_LowAccel)
        .Field("m_LowDecel", &CarAudio::m_LowDecel)
        .Field("m_HighAccel", &CarAudio::m_HighAccel)
        .Field("m_HighDecel", &CarAudio::m_HighDecel)
        .Field("m_StartedSound", &CarAudio::m_StartedSound)
        .Field("m_CarController", &CarAudio::m_CarController);
}
