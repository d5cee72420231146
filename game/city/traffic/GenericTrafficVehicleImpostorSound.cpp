#include "game/city/traffic/GenericTrafficVehicleImpostorSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericTrafficVehicleImpostor.h"

REGISTER_ENUM(GenericTrafficVehicleImpostorSound::EngineAudioOptions, "Simple", "FourChannel");
REGISTER_COMPONENT(GenericTrafficVehicleImpostorSound, Behaviour) {
    FIELDS(engineSoundStyle, lowAccelClip, lowDecelClip, highAccelClip, highDecelClip, pitchMultiplier,
           lowPitchMin, lowPitchMax, highPitchMultiplier, maxRolloffDistance, dopplerLevel, useDoppler,
           m_LowAccel, m_LowDecel, m_HighAccel, m_HighDecel, m_StartedSound, actualImpostor, source,
           activate);
}
