#include "game/framework/vehicles/CarAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/vehicles/CarController.h"

REGISTER_ENUM(CarAudio::EngineAudioOptions, "Simple", "FourChannel");
REGISTER_COMPONENT(CarAudio, Behaviour) {
    FIELDS(engineSoundStyle, lowAccelClip, lowDecelClip, highAccelClip, highDecelClip, pitchMultiplier,
           lowPitchMin, lowPitchMax, highPitchMultiplier, maxRolloffDistance, dopplerLevel, useDoppler,
           m_LowAccel, m_LowDecel, m_HighAccel, m_HighDecel, m_StartedSound, m_CarController);
}
