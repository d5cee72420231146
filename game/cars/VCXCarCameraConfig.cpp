#include "game/cars/VCXCarCameraConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(VCXCarCameraConfig, Behaviour) {
    type.Field("distance", &VCXCarCameraConfig::distance)
        .Field("height", &VCXCarCameraConfig::height)
        .Field("playerObj", &VCXCarCameraConfig::playerObj)
        .Field("fps", &VCXCarCameraConfig::fps)
        .Field("lockcar", &VCXCarCameraConfig::lockcar)
        .Field("hummer", &VCXCarCameraConfig::hummer)
        .Field("buggy", &VCXCarCameraConfig::buggy)
        .Field("sedan", &VCXCarCameraConfig::sedan)
        .Field("classic", &VCXCarCameraConfig::classic)
        .Field("sport", &VCXCarCameraConfig::sport)
        .Field("suv", &VCXCarCameraConfig::suv)
        .Field("hummerlock", &VCXCarCameraConfig::hummerlock)
        .Field("buggylock", &VCXCarCameraConfig::buggylock)
        .Field("sedanlock", &VCXCarCameraConfig::sedanlock)
        .Field("classiclock", &VCXCarCameraConfig::classiclock)
        .Field("sportlock", &VCXCarCameraConfig::sportlock)
        .Field("suvlock", &VCXCarCameraConfig::suvlock)
        .Field("init", &VCXCarCameraConfig::init);
}
