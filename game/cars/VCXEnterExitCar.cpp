#include "game/cars/VCXEnterExitCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/PlayerWeapons.h"

REGISTER_COMPONENT(VCXEnterExitCar, Behaviour) {
    type.Field("carCamera", &VCXEnterExitCar::carCamera)
        .Field("player", &VCXEnterExitCar::player)
        .Field("fps", &VCXEnterExitCar::fps)
        .Field("fpsweapons", &VCXEnterExitCar::fpsweapons)
        .Field("fpsweap", &VCXEnterExitCar::fpsweap)
        .Field("getOutPosition", &VCXEnterExitCar::getOutPosition)
        .Field("myTransform", &VCXEnterExitCar::myTransform)
        .Field("getincar", &VCXEnterExitCar::getincar)
        .Field("iconcar", &VCXEnterExitCar::iconcar)
        .Field("radarpoint", &VCXEnterExitCar::radarpoint)
        .Field("activated", &VCXEnterExitCar::activated)
        .Field("barlife", &VCXEnterExitCar::barlife)
        .Field("vanhostages", &VCXEnterExitCar::vanhostages)
        .Field("flatbedgold", &VCXEnterExitCar::flatbedgold)
        .Field("initcar", &VCXEnterExitCar::initcar)
        .Field("modelcar", &VCXEnterExitCar::modelcar)
        .Field("itemobjective", &VCXEnterExitCar::itemobjective)
        .Field("extraction", &VCXEnterExitCar::extraction)
        .Field("explosiveobj", &VCXEnterExitCar::explosiveobj);
}
