#pragma once

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/physics/Rigidbody.h"

class CameraControl;
class FPSPlayer;
class FPSRigidBodyWalker;
class GameObject;
class InputControl;
class Ironsights;
class Transform;
class WeaponBehavior;

// The weapon root: slots, selection, switching and grenades.
class PlayerWeapons : public Behaviour {
  public:
    Ref<GameObject> playerObj;
    Ref<InputControl> InputComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<WeaponBehavior> CurrentWeaponBehaviorComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<CameraControl> CameraControlComponent;
    Ref<GameObject> projectile;
    Ref<Rigidbody> projBody;
    bool throwgrenade = false;
    bool grenadecheck = false;
    Ref<GameObject> grenadetouch;
    Ref<Animation> WeaponMeshAnimationComponent;
    Ref<Animation> WeaponObjAnimationComponent;
    Ref<Animation> CurWeaponObjAnimationComponent;
    Ref<Animation> CameraAnimationComponent;
    int firstWeapon = 0;
    int maxWeapons = 10;
    int backupWeapon = 1;
    int grenadeWeapon = 0;
    int totalWeapons = 0;
    int currentWeapon = 0;
    int currentGrenade = 0;
    std::vector<Ref<GameObject>> weaponOrder;
    std::vector<Ref<WeaponBehavior>> weaponBehaviors;
    std::vector<Ref<GameObject>> grenadeOrder;
    Ref<GameObject> ammoGuiObjInstance;
    Ref<Transform> myTransform;
    Ref<Transform> mainCamTransform;
    Color waterMuzzleFlashColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    float switchTime = 0.0f;
    float sprintSwitchTime = 0.0f;
    bool switching = false;
    bool displayingGrenade = false;
    float grenDisplayTime = 0.0f;
    bool sprintSwitching = false;
    bool dropWeapon = false;
    Ref<AudioClip> changesnd;
    bool audioPaused = false;
    std::vector<Ref<AudioSource>> aSources;
    Ref<AudioSource> aSource;
    Ref<Transform> sunLightObj;
    int prevWepToGrenIndex = 0;
    bool pullGrenadeState = false;
    bool grenadeThrownState = false;
    bool offhandThrowActive = false;
    Ref<WeaponBehavior> GrenadeWeaponBehaviorComponent;
    bool katana = false;
    Ref<GameObject> m1911mesh;
    Ref<GameObject> mp5mesh;
    Ref<GameObject> m4mesh;
    Ref<GameObject> ak47mesh;
    Ref<GameObject> snipermesh;
    Ref<GameObject> shotgunmesh;
    bool first = false;
};
