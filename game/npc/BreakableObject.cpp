#include "game/npc/BreakableObject.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "game/npc/AI.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(BreakableObject, Behaviour) {
    FIELDS(hitPoints, broken, gasexplosive, gasexplosivevip, vip, myTransform, playerObj, fps, breakParticles,
           AIComponent, robot, sloMoKillChance);
    METHODS(ApplyDamage, ApplyDamageExplosive, destroyobject, destroygasexplosion, destroyobject2);
}

namespace {

constexpr float kIntactHitPoints = 50.0f;
constexpr float kHelicopterPropHitPoints = 10.0f;
constexpr float kGrenadeBreakDelay = 0.1f;
constexpr float kHelicopterDeadLookDelay = 0.1f;
constexpr float kHelicopterBossRemovalDelay = 1.0f;

}  // namespace

void BreakableObject::Start() {
    myTransform = transform();
    hitPoints = gasexplosivevip ? kHelicopterPropHitPoints : kIntactHitPoints;
    breakParticles = GetComponent<ParticleSystem>();
    if (!AIComponent) AIComponent = GetComponent<AI>();
    if (!playerObj) FindPlayer();
}

void BreakableObject::OnEnable() {
    ResetIntact();
}

void BreakableObject::ResetIntact() {
    broken = false;
    hitPoints = gasexplosivevip ? kHelicopterPropHitPoints : kIntactHitPoints;
    if (!gasexplosive) return;
    SetCollidersEnabled(true);
    ShowFire(false);
}

void BreakableObject::FindPlayer() {
    GameObject* camera = GameObject::Find("Main Camera");
    CameraControl* control = camera ? camera->GetComponent<CameraControl>() : nullptr;
    if (!control || !control->playerObj) return;
    playerObj = control->playerObj;
    fps = playerObj->GetComponent<FPSPlayer>();
}

void BreakableObject::ApplyDamage(float damage) {
    if (broken) return;
    hitPoints -= damage;
    if (hitPoints > 0.0f) return;
    broken = true;
    ExplosionNEW();
}

void BreakableObject::ApplyDamageExplosive(float damage) {
    if (broken) return;
    hitPoints -= damage;
    if (gasexplosivevip && fps) fps->UpdateHitTime();
    if (hitPoints > 0.0f) return;
    if (gasexplosivevip)
        StartRoutine(delayexplosionheli());
    else
        Burst();
}

void BreakableObject::destroyobject() {
    if (broken) return;
    broken = true;
    ExplosionNEW();
}

void BreakableObject::destroygasexplosion() {
    Burst();
}

void BreakableObject::destroyobject2() {
    StartRoutine(DelayedBreak());
}

// The pieces are the fracture component's; the prop itself is gone in the same step.
void BreakableObject::ExplosionNEW() {
    gameObject()->BroadcastMessage("Explode");
    if (fps) fps->Destroysound();
    gameObject()->SetActive(false);
}

void BreakableObject::Burst() {
    if (broken) return;
    broken = true;
    SetCollidersEnabled(false);
    ShowFire(true);
}

void BreakableObject::SetCollidersEnabled(bool enabled) {
    if (BoxCollider* box = GetComponent<BoxCollider>()) box->SetEnabled(enabled);
    if (MeshCollider* mesh = GetComponent<MeshCollider>()) mesh->SetEnabled(enabled);
}

void BreakableObject::ShowFire(bool show) {
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(show);
}

// A break by another path meanwhile is not repeated.
Routine BreakableObject::DelayedBreak() {
    co_await WaitForSeconds(kGrenadeBreakDelay);
    if (broken) co_return;
    if (gasexplosive) {
        Burst();
    } else {
        broken = true;
        ExplosionNEW();
    }
}

Routine BreakableObject::delayexplosionheli() {
    broken = true;
    SetCollidersEnabled(false);
    ShowFire(true);
    co_await WaitForSeconds(kHelicopterDeadLookDelay);
    if (!vip) co_return;
    if (Transform* boss = vip->transform()->childCount() > 0 ? vip->transform()->GetChild(0) : nullptr) {
        if (Animator* animator = boss->GetComponent<Animator>()) animator->SetEnabled(false);
        if (boss->childCount() > 1) boss->GetChild(1)->gameObject()->SetActive(true);
    }
    co_await WaitForSeconds(kHelicopterBossRemovalDelay);
    if (fps) fps->vip -= 1;
    if (vip) vip->SendMessage("revivevip2");
}
