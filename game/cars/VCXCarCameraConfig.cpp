/*
 * Hands this car's chase distance and height to the main camera on enable, and opens the purchase
 * locks of car types the player owns. Start finds the player and starts a one-second wait, after
 * which the locks are checked, init is set and the component disables itself. Enabling it again
 * repeats the check at once.
 */
#include "game/cars/VCXCarCameraConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/cars/VCXCarCamera.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(VCXCarCameraConfig, Behaviour) {
    FIELDS(distance, height, playerObj, fps, lockcar, hummer, buggy, sedan, classic, sport, suv, hummerlock,
           buggylock, sedanlock, classiclock, sportlock, suvlock, init);
    METHODS(delaygetcar);
}

namespace {
constexpr float kUnlockDelay = 1.0f;
}

void VCXCarCameraConfig::Start() {
    if (GameObject* cam = GameObject::Find("Main Camera"))
        if (auto* control = cam->GetComponent<CameraControl>()) playerObj = control->playerObj;
    if (playerObj) fps = playerObj->GetComponent<FPSPlayer>();
    StartRoutine(delaygetcar());
}

void VCXCarCameraConfig::OnEnable() {
    if (Camera* main = Camera::main())
        if (auto* carCamera = main->GetComponent<VCXCarCamera>()) {
            carCamera->distance = distance;
            carCamera->height = height;
        }
    // Before the delayed check has run, an enable leaves the locks alone.
    if (init) Unlock();
}

Routine VCXCarCameraConfig::delaygetcar() {
    co_await WaitForSeconds(kUnlockDelay);
    Unlock();
    init = true;
    SetEnabled(false);
}

void VCXCarCameraConfig::Unlock() {
    if (!fps) return;
    struct Type {
        bool is;
        int owned;
        // A reference, so clearing it in the loop changes this component's own lock field.
        bool& lock;
    };
    for (const Type& t : {Type{hummer, fps->hummercar, hummerlock}, Type{buggy, fps->buggycar, buggylock},
                          Type{sedan, fps->sedancar, sedanlock}, Type{classic, fps->classiccar, classiclock},
                          Type{sport, fps->sportcar, sportlock}, Type{suv, fps->suvcar, suvlock}}) {
        // With hummer set and hummercar at 1, lockcar and hummerlock clear while the other locks
        // stay.
        if (!t.is || t.owned <= 0) continue;
        lockcar = false;
        t.lock = false;
    }
}
