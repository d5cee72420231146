/*
 * Counts a prop's hit points down and breaks it once, in one of two ways chosen by the method
 * called. ApplyDamage switches the whole object off, while ApplyDamageExplosive keeps it and shows
 * its first child. Both share hitPoints and broken, so a break by either ends both.
 */
#include "game/npc/BreakableObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/npc/AI.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(BreakableObject, Behaviour) {
    FIELDS(hitPoints, broken, gasexplosive, gasexplosivevip, vip, myTransform, playerObj, fps, breakParticles,
           AIComponent, robot, sloMoKillChance);
}

// minimal until the explosives land
void BreakableObject::ApplyDamage(float damage) {
    if (broken) return;
    hitPoints -= damage;
    if (hitPoints > 0.0f) return;
    broken = true;
    // Sent while the object is still on; switching it off comes last.
    gameObject()->BroadcastMessage("Explode");
    if (!fps) fps = Object::FindObjectOfType<FPSPlayer>();
    if (fps) fps->Destroysound();
    gameObject()->SetActive(false);
}

void BreakableObject::ApplyDamageExplosive(float damage) {
    if (broken) return;
    hitPoints -= damage;
    if (hitPoints > 0.0f) return;
    broken = true;
    for (Collider* c : GetComponents<Collider>()) c->SetEnabled(false);
    // Child 0 has to be the burning effect.
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
}
// end minimal until the explosives land
