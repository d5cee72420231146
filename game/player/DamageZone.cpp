/*
 * Turns a trigger entry into a break: the entering object must be on layer 0 and carry a
 * BreakableObject, which then receives a fixed 150 damage. The reflected fields do not affect that
 * amount.
 */
#include "game/player/DamageZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/npc/BreakableObject.h"

REGISTER_COMPONENT(DamageZone, Behaviour) {
    FIELDS(damage, delay, damageTime);
}

namespace {

constexpr int kPropLayer = 0;
constexpr float kBreakDamage = 150.0f;  // more than any breakable holds

}  // namespace

void DamageZone::OnTriggerEnter(Collider& other) {
    GameObject* entering = other.gameObject();
    if (entering->layer() != kPropLayer) return;
    if (BreakableObject* prop = entering->GetComponent<BreakableObject>()) prop->ApplyDamage(kBreakDamage);
}
