/*
 * Keeps the cameras, the weapon's scale and shading, and the player's sphere collider in line with
 * the TwoCameraSetup switch. Start gathers the weapons and the player that the apply methods work
 * on. Update compares the switch with two state flags and, on a mismatch, calls one apply method,
 * which sets both flags and so quiets the following frames. Parts that are not set are passed over
 * one by one.
 */
#include "game/weapons/ReconfigureTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/services/Debug.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(ReconfigureTemplate, Behaviour) {
    FIELDS(TwoCameraSetup, MainCamera, WeaponCamera, WeaponObj, twoCamWeaponScale, oneCamWeaponScale,
           oneCamNearPlane, twoCamNearPlane, weaponCamNearPlane, shadeWeaponByRaycast, mainTwoCamMask,
           mainOneCamMask, FPSPlayerComponent, WeaponBehaviorComponents, TwoCamState, OneCamState);
}

void ReconfigureTemplate::Start() {
    // Cleared first so that entries already held in this registered field are not doubled. Weapons
    // on inactive children are gathered too, so one that is put away during a change still has the
    // right shading when drawn.
    WeaponBehaviorComponents.clear();
    if (WeaponObj)
        for (WeaponBehavior* w : WeaponObj->GetComponentsInChildren<WeaponBehavior>(true))
            WeaponBehaviorComponents.push_back(w);
    CameraControl* control = MainCamera ? MainCamera->GetComponent<CameraControl>() : nullptr;
    if (control) FPSPlayerComponent = control->FPSPlayerComponent;
    if (!MainCamera || !WeaponObj)
        Debug::LogWarning(
            "ReconfigureTemplate: the main camera or the weapon root is not set; the camera "
            "set-up changes only what is there");
}

// With both flags false, as they are by default, the first update applies whichever set-up the
// switch asks for. After ApplyOneCamera, OneCamState is true and TwoCamState false, so turning the
// switch on meets the second condition at the next update.
void ReconfigureTemplate::Update() {
    if (!TwoCameraSetup && !OneCamState) ApplyOneCamera();
    if (TwoCameraSetup && !TwoCamState) ApplyTwoCameras();
}

void ReconfigureTemplate::ApplyOneCamera() {
    if (Camera* cam = MainCamera ? MainCamera->GetComponent<Camera>() : nullptr) {
        cam->cullingMask = mainOneCamMask;
        cam->nearClipPlane = oneCamNearPlane;
    }
    if (WeaponObj) WeaponObj->transform()->SetLocalScale(Vector3::one * oneCamWeaponScale);
    SetPlayerSphere(true);
    for (const Ref<WeaponBehavior>& w : WeaponBehaviorComponents)
        if (w) w->shadeWeapon = false;
    // The flags change even if some parts were missing above, so a camera assigned later keeps its
    // own values until the switch flips.
    TwoCamState = false;
    OneCamState = true;
    if (WeaponCamera) WeaponCamera->SetActive(false);
}

void ReconfigureTemplate::ApplyTwoCameras() {
    if (Camera* cam = MainCamera ? MainCamera->GetComponent<Camera>() : nullptr) {
        cam->cullingMask = mainTwoCamMask;
        cam->nearClipPlane = twoCamNearPlane;
    }
    // The scale is set outright, not multiplied, so repeated switching goes 20, 1, 20 with the
    // defaults and does not build up.
    if (WeaponObj) WeaponObj->transform()->SetLocalScale(Vector3::one * twoCamWeaponScale);
    SetPlayerSphere(false);
    for (const Ref<WeaponBehavior>& w : WeaponBehaviorComponents)
        if (w) w->shadeWeapon = shadeWeaponByRaycast;
    if (WeaponCamera) {
        if (Camera* weaponCam = WeaponCamera->GetComponent<Camera>())
            weaponCam->nearClipPlane = weaponCamNearPlane;
        WeaponCamera->SetActive(true);
    }
    TwoCamState = true;
    OneCamState = false;
}

// Does nothing when the player, its walker or the collider is missing.
void ReconfigureTemplate::SetPlayerSphere(bool enabled) {
    FPSRigidBodyWalker* walker = FPSPlayerComponent ? FPSPlayerComponent->FPSWalkerComponent.get() : nullptr;
    if (walker && walker->sphereCol) walker->sphereCol->SetEnabled(enabled);
}
