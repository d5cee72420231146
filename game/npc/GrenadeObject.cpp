/*
 * Each enable starts a fuse, and Update ends it once by dealing the ExplosiveObject more damage
 * than it can take. A routine then switches the trigger sphere on for a moment, and OnTriggerEnter
 * breaks the props it meets.
 */
#include "game/npc/GrenadeObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/npc/BreakableObject.h"
#include "game/npc/ExplosiveObject.h"

REGISTER_COMPONENT(GrenadeObject, Behaviour) {
    FIELDS(startTime, ExplosiveObjectComponent, Sphere, boom);
}

namespace {

constexpr float kFuse = 1.0f;
constexpr float kBreakingWindow = 0.1f;
constexpr int kPropLayer = 0;
constexpr int kStreetLayer = 10;

}  // namespace

// Looked up before the first enable: the pool hands the grenade out by enabling it.
void GrenadeObject::Awake() {
    ExplosiveObjectComponent = GetComponent<ExplosiveObject>();
    Sphere = GetComponent<SphereCollider>();
}

// Resets all that the last throw left behind, so a reused grenade burns a full fuse with its
// sphere closed.
void GrenadeObject::OnEnable() {
    startTime = Time::time();
    boom = false;
    if (Sphere) Sphere->SetEnabled(false);
}

void GrenadeObject::Update() {
    if (boom || Time::time() <= startTime + kFuse) return;
    // Set before the damage, so one enable leads to one explosion. Hit points plus one always
    // brings the rest below zero.
    boom = true;
    if (ExplosiveObjectComponent)
        ExplosiveObjectComponent->ApplyDamage(ExplosiveObjectComponent->hitPoints + 1.0f);
    StartRoutine(OpenBreakingSphere());
}

Routine GrenadeObject::OpenBreakingSphere() {
    if (Sphere) Sphere->SetEnabled(true);
    co_await WaitForSeconds(kBreakingWindow);
    if (Sphere) Sphere->SetEnabled(false);
}

void GrenadeObject::OnTriggerEnter(Collider& other) {
    // Contacts count only while the breaking window is open.
    if (!Sphere || !Sphere->enabled()) return;
    const int layer = other.gameObject()->layer();
    if (layer != kPropLayer && layer != kStreetLayer) return;
    if (BreakableObject* prop = other.gameObject()->GetComponent<BreakableObject>()) prop->destroyobject2();
}
