#include "game/npc/LeanColliderDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(LeanColliderDamage, Behaviour) {
    FIELDS(FPSPlayerComponent);
    METHODS(ApplyDamage);
}

void LeanColliderDamage::Start() {
    GameObject* cam = GameObject::Find("Main Camera");
    CameraControl* control = cam ? cam->GetComponent<CameraControl>() : nullptr;
    if (control && control->playerObj) FPSPlayerComponent = control->playerObj->GetComponent<FPSPlayer>();
}

void LeanColliderDamage::ApplyDamage(float damage) {
    if (FPSPlayerComponent) FPSPlayerComponent->ApplyDamage(damage, nullptr, false);
}
