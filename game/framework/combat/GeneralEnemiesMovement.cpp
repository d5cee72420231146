/*
 * Steers an enemy's navigation agent from frame to frame. Awake finds the agent and the health
 * component, and Update first decides whether the chase goes on, then picks a decoy or the
 * character as its goal.
 */
#include "game/framework/combat/GeneralEnemiesMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/services/Debug.h"
#include "game/framework/combat/DecoyHandler.h"
#include "game/framework/combat/GeneralEnemiesHealth.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/foundation/BasicDefines.h"

REGISTER_COMPONENT(GeneralEnemiesMovement, Behaviour) {
    FIELDS(actualAgent, enemyHealth);
}

void GeneralEnemiesMovement::Awake() {
    actualAgent = GetComponent<NavMeshAgent>();
    enemyHealth = GetComponent<::GeneralEnemiesHealth>();
    if (!actualAgent) Debug::LogWarning("WARNING: you need a NavMeshAgent component for this enemy");
    if (!enemyHealth) Debug::LogWarning("WARNING: you need a EnemyHealth component for this enemy");
    // Update uses both parts without checking them, which relies on the object being inactive when
    // either is absent.
    if (!actualAgent || !enemyHealth) gameObject()->SetActive(false);
}

void GeneralEnemiesMovement::Update() {
    ::MainCharacter* character = ::MainCharacter::Singleton.get();
    if (!character || enemyHealth->currentHealth <= 0 || character->life <= 0.0f) {
        actualAgent->SetEnabled(false);
        return;
    }
    // Once off, the agent stays off here even if the character lives again;
    // GeneralEnemiesHealth::Alive turns it back on.
    if (!actualAgent->enabled()) return;
    Vector3 target = character->transform()->position();
    if (auto* decoys = ::DecoyHandler::Singleton.get()) {
        const Vector3 decoy = decoys->GetNearDecoyPosition(transform()->position());
        // TOO_FAR_POSITION is the answer for no decoy in reach, so the character stays the target.
        if (decoy != foundation::BasicDefines::TOO_FAR_POSITION) target = decoy;
    }
    if (actualAgent->destination() != target) actualAgent->SetDestination(target);
}
