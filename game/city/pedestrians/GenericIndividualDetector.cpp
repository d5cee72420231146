/*
 * Adds its own trigger sphere on waking and puts a pedestrian that enters it back to idle, with
 * its panic targets cleared.
 */
#include "game/city/pedestrians/GenericIndividualDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/SphereCollider.h"
#include "game/city/pedestrians/GenericIndividual.h"

REGISTER_COMPONENT(GenericIndividualDetector, Behaviour) {}

void GenericIndividualDetector::Awake() {
    auto* sphere = gameObject()->AddComponent<SphereCollider>();
    sphere->radius = kRadius;
    sphere->isTrigger = true;
}

void GenericIndividualDetector::OnTriggerEnterExtended(Collider& other) {
    auto* individual = other.gameObject()->GetComponent<GenericIndividual>();
    if (!individual) return;
    // Zero makes the state timer due, so the pedestrian's next update draws a new state instead of
    // waiting out the old time.
    individual->randomNormalStateCounter = 0.0f;
    individual->state = GenericIndividual::cState::idle;
    individual->lastScaryZone = nullptr;
    individual->lastSafeZone = nullptr;
    individual->GoToIdleExtended();
}
