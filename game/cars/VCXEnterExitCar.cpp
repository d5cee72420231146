#include "game/cars/VCXEnterExitCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/PlayerWeapons.h"

REGISTER_COMPONENT(VCXEnterExitCar, Behaviour) {
    FIELDS(carCamera, player, fps, fpsweapons, fpsweap, getOutPosition, myTransform, getincar, iconcar,
           radarpoint, activated, barlife, vanhostages, flatbedgold, initcar, modelcar, itemobjective,
           extraction, explosiveobj);
}
