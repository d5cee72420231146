#include "game/npc/LocationDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"

REGISTER_COMPONENT(LocationDamage, Behaviour) {
    FIELDS(AIComponent, damageForce, damageMultiplier, brian, scream, screamState, myTransform, thisRigidBody,
           granny, sloMoKillChance, sloMoTime);
}

// minimal until the damage code lands
void LocationDamage::ApplyDamage(float damage, const Vector3& attackDir, const Vector3& attackerPos,
                                 Transform* attacker, bool isPlayer, bool isExplosion) {
    CharacterDamage* owner = AIComponent ? AIComponent->CharacterDamageComponent.get() : nullptr;
    if (owner)
        owner->ApplyDamage(damage, attackDir, attackerPos, attacker, isPlayer, isExplosion, thisRigidBody,
                           damageForce);
}
// end of the minimal block
