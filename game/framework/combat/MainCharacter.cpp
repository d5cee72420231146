#include "game/framework/combat/MainCharacter.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "game/framework/combat/GenericPhyBullet.h"
#include "game/framework/combat/GenericPhyGrenade.h"
#include "game/framework/combat/GenericWeapon.h"
#include "game/framework/combat/ZORFirstPersonController.h"

REGISTER_ENUM(MainCharacter::cAIMode, "quiet", "scared", "attacking");
REGISTER_ENUM(MainCharacter::cMainSpineRotationType, "X", "Y", "Z");
REGISTER_ENUM(MainCharacter::WeaponState, "leaveWeapon", "takeWeapon", "rifle_guard", "RifleShoot",
              "machinegun_guard", "machinegun_shoot", "bazooka_guard", "bazooka_shoot");
REGISTER_COMPONENT(MainCharacter, GenericMainCharacter) {
    FIELDS(
        AIDistanceToDetectUs, AIDistanceToRun, AIDistanceToShootUs, AIStoppingDistance, AIBaseOffset,
        AIWalkingSpeed, AIRunningSpeed, AIRotationSpeed, AIDispersionHandicap, AILifeToBecomeScared,
        actualAITarget, targetAngles, AIMode, AIAgent, misilsContainer, FirstPersonCamera, PlayerContainer,
        PlayerAim, MainMesh, CharacterRigidBody, PlayerContainerBasePosition, PlayerAimOriginalLocalPosition,
        timerBetweenReceivedAttacks, deadState, life, repositionatePlayerDisabledThisFrameCounter,
        lastTimeShootCounter, tremorMultiplier, cameraBasePosition, cameraTremorSpline, cameraYOffset,
        cameraRotation, cameraRotationSign, enableManualJoystickToMoveCamera, enableGyroscopeToMoveCamera,
        enableManualJoystickToMoveCharacter, automaticForwardMovement, automaticShootOnEnemies,
        autoReloadSceneOnDead, timeBeforeAutoReloadSceneOnDead, cursorEnabledInEditorMode, defaultFov,
        aimSpeed, aimEnabled, timeBetweenAims, timeBeforeChangeAim, mainMeshBaseRotation,
        mainMeshActualRotation, mainMeshTargetRotation, depthOfFieldScatter, weapongLightShadowsEnabled,
        weaponLightIntensityMultiplier, baseWeapongLightIntensity, WeapongLight, lightShowingCounter,
        timeNotGroundedBeforeDie, notGroundedCounter, HitReceivedSoundList, sound_weDead, AIM_ALLOWED,
        actualAnimationName, actionSufix, haveToGoToGuardState, justEnabled, forceShootThisFrame, MainSpine,
        MainSpineRotationType, spineFixForForward, spineFixForRunning, spineFixForLateral, MainSpineRotation,
        ThirdPersonCharacter, ThirdPersonCharacterModel, thirdPersonAnimator, transitionDuration,
        alwaysPlayAnimations, normalizedTime, animationSpeed, doingAnAttack, receivingShoot,
        strikeAnimationIndex, actorAlwaysVissibleRenderer, cullingProtectionCounter, downPartAnimationName,
        upPartAnimationName, ANIMATION_ATTACK_1, ANIMATION_ATTACK_2, ANIMATION_ATTACK_3,
        ANIMATION_RECEIVING_HIT, ANIMATION_IDLE_NORMAL, ANIMATION_WALKING_FORWARD_NORMAL,
        ANIMATION_WALKING_BACKWARD_NORMAL, ANIMATION_WALKING_LEFT_NORMAL, ANIMATION_WALKING_RIGHT_NORMAL,
        ANIMATION_RUNNING_FORWARD_NORMAL, ANIMATION_PISTOL_ARMED, ANIMATION_RIFLE_ARMED,
        ANIMATION_BAZOOKA_ARMED, ANIMATION_FALLING, genericMisil, genericBullet, genericGrenade,
        weaponTemplateList, weaponList, WeaponBase_Rifle, WeaponBase_BasicGun, WeaponBase_ShotGun,
        WeaponBase_MachineGun, WeaponBase_Bazooka, Bullet, FlashOne, MeshToTexturize, selectedWeapon,
        weaponState, counterShootingBazooka, timerBetweenWeaponChange, weaponOffsetPositionY,
        weaponBasePositionY, WeaponPosition, counterBetweenShoots, counterBeforeShotingMisil,
        misilHasToBeShooted, misilList, splineForRecoilPosition, splineForRecoilRotation, phyBulletList,
        actualPhyBulletIndex, phyGrenadeList, actualPhyGrenadeIndex, bulletTimeEnabled, bulletTimePower,
        timeBeforeReloadingBulletTime, spotlight, mainTexture, secondaryTexture, basePosition, baseRotation,
        meshAnimation, actualZORFirstPersonController, actualCharacterController, needsToBeLoaded);
}
