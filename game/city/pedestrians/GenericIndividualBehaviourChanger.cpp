/*
 * Stores the pedestrian whose collider enters the trigger before calling the subclass hook, so the
 * hook can already read it. Other colliders reach the hook too, and then the field keeps its
 * earlier value.
 */
#include "game/city/pedestrians/GenericIndividualBehaviourChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/city/pedestrians/GenericIndividual.h"

REGISTER_COMPONENT(GenericIndividualBehaviourChanger, Behaviour) {
    FIELDS(lastDetectedGenericIndividual);
}

void GenericIndividualBehaviourChanger::OnTriggerEnter(Collider& other) {
    if (auto* individual = other.gameObject()->GetComponent<GenericIndividual>())
        lastDetectedGenericIndividual = individual;
    OnTriggerEnterExtended(other);
}
