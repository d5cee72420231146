#include "game/cars/VCXCarCameraConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(VCXCarCameraConfig, Behaviour) {
    FIELDS(distance, height, playerObj, fps, lockcar, hummer, buggy, sedan, classic, sport, suv, hummerlock,
           buggylock, sedanlock, classiclock, sportlock, suvlock, init);
}
