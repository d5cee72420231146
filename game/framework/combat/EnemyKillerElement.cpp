/*
 * Turns a trigger contact into an attack on the character that owns the touched collider, found
 * through its parents. Start sets whether the trigger's own renderer is visible.
 */
#include "game/framework/combat/EnemyKillerElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/framework/combat/BasicFunctions.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(EnemyKillerElement, Behaviour) {
    FIELDS(show, damageWhenAttack, allowAIKilling);
}

void EnemyKillerElement::Start() {
    if (auto* renderer = GetComponent<Renderer>()) renderer->SetEnabled(show);
}

void EnemyKillerElement::OnTriggerEnter(::Collider& other) {
    ::MainCharacter* character = combat::BasicFunctions::GetParentMainCharacter(other.transform());
    // Scenery and other objects without a character are ignored.
    if (!character) return;
    if (character->AIEnabled() && !allowAIKilling) return;
    // The default damage of 10 with a multiplier of 1.5 gives 15.
    character->ReceiveAttack(damageWhenAttack * combat::BasicFunctions::GetDifficultyMultiplier(),
                             "EnemyKillerElement " + gameObject()->name());
}
