/*
 * Adds the city's reaction to a pedestrian's death and, if its flag is set, a scary zone for the
 * main character.
 */
#include "game/city/pedestrians/IndividualHandlerExtended.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/CatchableItemsHandler.h"
#include "game/framework/combat/MainHUD.h"

REGISTER_COMPONENT(IndividualHandlerExtended, IndividualHandler) {
    FIELDS(MainCharacterIsAScaryZoneWhenShoots, MainCharacterScaryZone, MainCharacterScaryZoneTimer,
           weHaveToAddComponents);
}

void IndividualHandlerExtended::NewIndividualKilling(GameObject* actualIndividual, std::string hudName) {
    // Item handler and HUD are each optional; a missing one is skipped.
    if (CatchableItemsHandler* items = CatchableItemsHandler::Singleton.get())
        items->ThrowNewCatchableItemMoney(actualIndividual);
    if (MainHUD* hud = MainHUD::Singleton.get())
        hud->ShowBasicMessage("YOU HAVE KILLED A " + hudName + "!", kKillMessageTime);
}

void IndividualHandlerExtended::AwakeExtended() {
    if (!MainCharacterIsAScaryZoneWhenShoots) return;
    // Built like the ring's zones but not added to scaryZoneList, so ThrowNewScaryZone doesn't
    // reuse it.
    MainCharacterScaryZone = CreateScaryZoneSphere("MainCharacterScaryZone");
}
