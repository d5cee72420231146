#include "game/npc/NPCAttack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/WeaponEffects.h"

REGISTER_COMPONENT(NPCAttack, Behaviour) {
    FIELDS(AIComponent, CharacterDamageComponent, playerObj, fps2, FPSWalker, WeaponEffectsComponent,
           myTransform, aSource, damage, damageAmt, inaccuracy, burstShots, isMeleeAttack, reloading,
           muzzleFlash, muzzleFlashTransform, firesnd, firesnd2, fireFxRandPitch, fireRate, shootStartTime,
           targetPos, rayOrigin, targetDir, hitObject, shotsFired, mFlashState, range, force, randomShots,
           randBurstState, randShotsAmt, doneShooting, shooting, projectile);
}
