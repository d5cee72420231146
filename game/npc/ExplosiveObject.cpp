#include "game/npc/ExplosiveObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/cars/VCXEnterExitCar.h"
#include "game/cars/VCXMobileButtons.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/WeaponEffects.h"

REGISTER_COMPONENT(ExplosiveObject, Behaviour) {
    FIELDS(hitPoints, initialhitpoints, explosionDamage, damageDelay, blastForce, radius, blastMask,
           obstructionMask, explosionDamageAmt, hitCollider, hitRigidbody, detonated, audioPlayed,
           objectPoolIndex, myTransform, aSource, playerObj, fps, playerTransform, cameraobj, cameraTransform,
           cameracamera, WeaponEffectsComponent, detonatecar, explosiveon, incar, nowactive, die, respawn,
           enter, mobile, rocket, rocketon, truckobjective, vip, airplane, vanhostages, flatbedgold,
           enterfinalgold, enterfinalrescue, lifebarobj, lifebar, lifebarturn, life, heightbar, objective,
           objred, objredtransform, obtrans, targetDistance100, changedistante, mydistante, deadobj, change,
           objectiveimage, objectiveimage500, objectiveimage1000);
}
