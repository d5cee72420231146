#include "game/npc/AI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/NPCAttack.h"
#include "game/npc/NPCRegistry.h"
#include "game/npc/NPCSpawner.h"
#include "game/npc/WaypointGroup.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(AI, Behaviour) {
    FIELDS(playerObj, fps, FPSWalker, playerTransform, cameraobj, cameracamera, cameraTransform,
           PlayerWeaponsComponent, WeaponBehaviorComponent, NPCRegistryComponent, NPCAttackComponent,
           CharacterDamageComponent, NPCSpawnerComponent, TargetAIComponent, agent, colliders, myTransform,
           AnimationComponent, AnimatorComponent, objectWithAnims, useStateAnimator, vocalFx, footstepsFx,
           lifebarobj, lifebarobjfisnish, lifebarfinish, heightbar, disablelifebar, objective, targetobj,
           targetobjective, swatobjgun, swatgunpoint, swatskin, beam, vehiclecarcollider, locationdamagecoll,
           zombie, zombienormal, dogzombie, dog, tyrant, tyrantbool, infernal, watcher, fighter, fighterbool,
           horror, katana, defensezombie, soldier, swat, swatarmor, vehicle, vehiclecar, carcopnormal,
           helicopter, ordercar, ordercararmor, golfcar, robot, alien, granny, brian, factionNum,
           ignoreFriendlyFire, playerAttacked, damaged, huntPlayer, followPlayer, followOnUse, leadPlayer,
           orderedMove, commandedTime, talkedTime, jokeCount, followed, waypointGroup, curWayPoint,
           firstWaypoint, walkOnPatrol, patrolOnce, countBackwards, standWatch, runSpeed, walkSpeed, speedAmt,
           lastRunTime, pickNextDestDist, startPosition, upVec, walkAnimSpeed, runAnimSpeed, shootAnimSpeed,
           turning, cancelRotate, initsearch, speedactive, shootRange, attackRange, attackRangeAmt,
           listenRange, sneakRangeMod, shootAngle, delayShootTime, shotDuration, randShotDelay, eyeHeight,
           attackTime, attackFinished, attackedTime, spawnTime, timeout, targetDistance100, target,
           targetVisible, targetPos, targetDistance, targetDirection, targetEyeHeight,
           lastVisibleTargetPosition, pursueTarget, heardPlayer, heardTarget, sightBlocked, playerIsBehind,
           searchMask, vocalVol, stayFx1, stayFx2, followFx1, followFx2, moveToFx1, moveToFx2, jokeFx,
           jokeFx2, jokeActivate, jokePlaying, tauntSnds, alertSnds, cancelAttackTaunt, lastTauntTime,
           tauntDelay, tauntChance, alertVol, alertTaunt, footSteps, footStepVol, walkStepTime, stepInterval,
           spawned, collisionState, nearplayer, initrange, checkvelocitycar, initfoot, gotobool, changenight,
           crawl, up, shootlong, TargetCharacterDamageComponent, weaponObj, animSpeed, recycleNpcObjOnDeath,
           randomSpawnChance, idleYaw, movingYaw, yawAmt, playerFollow, runStepTime, stepTime, tauntVol,
           lastVisibleTime, targetRadius, damagedState, lastDamageTime, newspaper, swatgun, drawDebugGizmos);
}
