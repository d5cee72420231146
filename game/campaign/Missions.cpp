#include "game/campaign/Missions.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/cars/VCXMobileButtons.h"
#include "game/menus/DinosaurCount.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(Missions, Behaviour) {
    FIELDS(mission, realmission, money, posmission1, posmission2, posmission3, posmission4, extranpc,
           infested, infesteddelay, timemission, missionoutbreak0, missionoutbreak1, missionoutbreak2,
           missionoutbreak3, missionoutbreak4, missionoutbreak5, airportinit, inittext, breakmission,
           objectivestring, killstring, objectivedistance, playerObj, fps, dinocount, dino, hackobj, hacktext,
           textmission, textmission2, objectives, outbreak, airport, win, lose2, mobile, truck, flatbedgold,
           vanhostages, vip, buggy, sedan, suv, classic, hummer, sport);
}

// minimal until the campaign director lands
void Missions::initmissions() {}
void Missions::checkmissionsagain() {
    breakmission = false;
}
// end minimal until the campaign director lands
