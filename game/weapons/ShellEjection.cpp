#include "game/weapons/ShellEjection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(ShellEjection, Behaviour) {
    type.Field("FPSPlayerComponent", &ShellEjection::FPSPlayerComponent)
        .Field("FPSWalkerComponent", &ShellEjection::FPSWalkerComponent)
        .Field("PlayerWeaponsComponent", &ShellEjection::PlayerWeaponsComponent)
        .Field("myTransform", &ShellEjection::myTransform)
        .Field("WeaponBehaviorComponent", &ShellEjection::WeaponBehaviorComponent)
        .Field("RigidbodyComponent", &ShellEjection::RigidbodyComponent)
        .Field("playerObj", &ShellEjection::playerObj)
        .Field("dzAiming", &ShellEjection::dzAiming)
        .Field("PlayerRigidbodyComponent", &ShellEjection::PlayerRigidbodyComponent)
        .Field("gunObj", &ShellEjection::gunObj)
        .Field("RBPoolIndex", &ShellEjection::RBPoolIndex)
        .Field("shellSounds", &ShellEjection::shellSounds)
        .Field("soundState", &ShellEjection::soundState)
        .Field("shellRotateUp", &ShellEjection::shellRotateUp)
        .Field("shellRotateSide", &ShellEjection::shellRotateSide)
        .Field("rotateAmt", &ShellEjection::rotateAmt)
        .Field("shellDuration", &ShellEjection::shellDuration)
        .Field("startTime", &ShellEjection::startTime)
        .Field("shellRemovalTime", &ShellEjection::shellRemovalTime);
}
