#include "game/weapons/ShellEjection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(ShellEjection, Behaviour) {
    FIELDS(FPSPlayerComponent, FPSWalkerComponent, PlayerWeaponsComponent, myTransform,
           WeaponBehaviorComponent, RigidbodyComponent, playerObj, dzAiming, PlayerRigidbodyComponent, gunObj,
           RBPoolIndex, shellSounds, soundState, shellRotateUp, shellRotateSide, rotateAmt, shellDuration,
           startTime, shellRemovalTime);
}
