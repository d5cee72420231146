#include "game/npc/CharacterDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/npc/AI.h"
#include "game/npc/RemoveBody.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/WeaponEffects.h"

REGISTER_COMPONENT(CharacterDamage, Behaviour) {
    FIELDS(AIComponent, WeaponEffectsComponent, RemoveBodyComponent, hitPoints, initialHitPoints, gunItem,
           gunObj, gunInst, gunStayTime, AnimationComponent, AnimatorComponent, bodies, ragdollActive,
           ragdollState, down, fall, crawling, craw1, die, deadnpc, deadReplacement, dead, dieSound, teleport,
           removeBody, robot, deathExplosive, vehicle, attackerPos2, attackDir2, explosionCheck, raymask,
           myTransform, playerObj, fps, tyrantwait, delaygshot, gshotint, vocalFx, attackForce, Score, Blood,
           Headshot, Headshotcheck, jumping1, notParent, init, sloMoKillChance, sloMoDeathChance,
           sloMoBackstab, sloMoDeathTime, sloMoBackstabTime);
}

// minimal until the damage code lands
void CharacterDamage::ApplyDamage(float damage, const Vector3&, const Vector3&, Transform*, bool, bool,
                                  Rigidbody*, float) {
    if (deadnpc || fall) return;
    hitPoints -= damage;
}

void CharacterDamage::swatdead() {
    gameObject()->SetActive(false);
}

void CharacterDamage::orderdead() {
    gameObject()->SetActive(false);
}
// end of the minimal block
