#include "game/city/traffic/GenericTrafficVehicleImpostorSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/GenericTrafficVehicleImpostor.h"

REGISTER_ENUM(GenericTrafficVehicleImpostorSound::EngineAudioOptions, "Simple", "FourChannel");
REGISTER_COMPONENT(GenericTrafficVehicleImpostorSound, Behaviour) {
    type.Field("engineSoundStyle", &GenericTrafficVehicleImpostorSound::engineSoundStyle)
        .Field("lowAccelClip", &GenericTrafficVehicleImpostorSound::lowAccelClip)
        .Field("lowDecelClip", &GenericTrafficVehicleImpostorSound::lowDecelClip)
        .Field("highAccelClip", &GenericTrafficVehicleImpostorSound::highAccelClip)
        .Field("highDecelClip", &GenericTrafficVehicleImpostorSound::highDecelClip)
        .Field("pitchMultiplier", &GenericTrafficVehicleImpostorSound::pitchMultiplier)
        .Field("lowPitchMin", &GenericTrafficVehicleImpostorSound::lowPitchMin)
        .Field("lowPitchMax", &GenericTrafficVehicleImpostorSound::lowPitchMax)
        .Field("highPitchMultiplier", &GenericTrafficVehicleImpostorSound::highPitchMultiplier)
        .Field("maxRolloffDistance", &GenericTrafficVehicleImpostorSound::maxRolloffDistance)
        .Field("dopplerLevel", &GenericTrafficVehicleImpostorSound::dopplerLevel)
        .Field("useDoppler", &GenericTrafficVehicleImpostorSound::useDoppler)
        .Field("m_LowAccel", &GenericTrafficVehicleImpostorSound::m_LowAccel)
        .Field("m_LowDecel", &GenericTrafficVehicleImpostorSound::m_LowDecel)
        .Field("m_HighAccel", &GenericTrafficVehicleImpostorSound::m_HighAccel)
        .Field("m_HighDecel", &GenericTrafficVehicleImpostorSound::m_HighDecel)
        .Field("m_StartedSound", &GenericTrafficVehicleImpostorSound::m_StartedSound)
        .Field("actualImpostor", &GenericTrafficVehicleImpostorSound::actualImpostor)
        .Field("source", &GenericTrafficVehicleImpostorSound::source)
        .Field("activate", &GenericTrafficVehicleImpostorSound::activate);
}
