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
    type.Field("AIComponent", &NPCAttack::AIComponent)
        .Field("CharacterDamageComponent", &NPCAttack::CharacterDamageComponent)
        .Field("playerObj", &NPCAttack::playerObj)
        .Field("fps2", &NPCAttack::fps2)
        .Field("FPSWalker", &NPCAttack::FPSWalker)
        .Field("WeaponEffectsComponent", &NPCAttack::WeaponEffectsComponent)
        .Field("myTransform", &NPCAttack::myTransform)
        .Field("aSource", &NPCAttack::aSource)
        .Field("damage", &NPCAttack::damage)
        .Field("damageAmt", &NPCAttack::damageAmt)
        .Field("inaccuracy", &NPCAttack::inaccuracy)
        .Field("burstShots", &NPCAttack::burstShots)
        .Field("isMeleeAttack", &NPCAttack::isMeleeAttack)
        .Field("reloading", &NPCAttack::reloading)
        .Field("muzzleFlash", &NPCAttack::muzzleFlash)
        .Field("muzzleFlashTransform", &NPCAttack::muzzleFlashTransform)
        .Field("firesnd", &NPCAttack::firesnd)
        .Field("firesnd2", &NPCAttack::firesnd2)
        .Field("fireFxRandPitch", &NPCAttack::fireFxRandPitch)
        .Field("fireRate", &NPCAttack::fireRate)
        .Field("shootStartTime", &NPCAttack::shootStartTime)
        .Field("targetPos", &NPCAttack::targetPos)
        .Field("rayOrigin", &NPCAttack::rayOrigin)
        .Field("targetDir", &NPCAttack::targetDir)
        .Field("hitObject", &NPCAttack::hitObject)
        .Field("shotsFired", &NPCAttack::shotsFired)
        .Field("mFlashState", &NPCAttack::mFlashState)
        .Field("range", &NPCAttack::range)
        .Field("force", &NPCAttack::force)
        .Field("randomShots", &NPCAttack::randomShots)
        .Field("randBurstState", &NPCAttack::randBurstState)
        .Field("randShotsAmt", &NPCAttack::randShotsAmt)
        .Field("doneShooting", &NPCAttack::doneShooting)
        .Field("shooting", &NPCAttack::shooting)
        .Field("projectile", &NPCAttack::projectile);
}
