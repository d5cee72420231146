/*
 * Clears the text, sound and payment settings on load, whatever was set before.
 */
#include "game/framework/vehicles/missions/Mission_Story.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(Mission_Story, GenericMission) {}

void Mission_Story::LoadSpecifics() {
    startingTextOn = false;
    startingSoundOn = false;
    endingTextOn = false;
    endingSoundOn = false;
    missionPayment = 0;
}
