/*
 * Forwards hits on one body part to the CharacterDamage reached through AIComponent, adding the
 * part's rigidbody and force. hitbrian is a separate path: it can start slow motion, plays a
 * reaction and, if a stored setting allows, takes hit points from the owner directly.
 * OnCollisionEnter stops a character with a running AI from colliding with parts of one whose AI
 * is off.
 */
#include "game/npc/LocationDamage.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/services/Debug.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/npc/AI.h"
#include "game/npc/CharacterDamage.h"
#include "game/npc/RemoveBody.h"
#include "game/player/FPSPlayer.h"
#include "game/weapons/PlayerWeapons.h"

REGISTER_COMPONENT(LocationDamage, Behaviour) {
    FIELDS(AIComponent, damageForce, damageMultiplier, brian, scream, screamState, myTransform, thisRigidBody,
           granny, sloMoKillChance, sloMoTime);
    METHODS(hitbrian, enablecollider);
}

void LocationDamage::OnEnable() {
    myTransform = transform();
    // Cleared on every enable, so a character that is switched off and on again can scream once
    // more.
    screamState = false;
    thisRigidBody = GetComponent<Rigidbody>();
}

void LocationDamage::OnCollisionEnter(const Collision& collision) {
    if (!AIComponent || !AIComponent->enabled() || !collision.collider) return;
    const auto* other = collision.collider->GetComponent<LocationDamage>();
    if (!other || !other->AIComponent || other->AIComponent->enabled()) return;
    // Holds for this pair of colliders only, so other parts of the same body are handled at their
    // own first contact.
    if (auto* own = GetComponent<Collider>()) Physics::IgnoreCollision(own, collision.collider, true);
}

void LocationDamage::ApplyDamage(float damage, const Vector3& attackDir, const Vector3& attackerPos,
                                 Transform* attacker, bool isPlayer, bool isExplosion) {
    CharacterDamage* owner = AIComponent ? AIComponent->CharacterDamageComponent.get() : nullptr;
    if (!owner) {
        Debug::Log(
            "<color=red>LocationDamage:</color> NPC body part hit without reference to its main AI "
            "script component, please set reference in inspector.");
        return;
    }
    owner->ApplyDamage(damage, attackDir, attackerPos, attacker, isPlayer, isExplosion, thisRigidBody.get(),
                       damageForce);
}

void LocationDamage::hitbrian() {
    if (brian && AIComponent) {
        FPSPlayer* player = AIComponent->PlayerWeaponsComponent
                                ? AIComponent->PlayerWeaponsComponent->FPSPlayerComponent.get()
                                : nullptr;
        // The draw comes first in the condition, so a random number is used up even when no player
        // is found.
        if (Random::Range(0, 2) == 1 && player) player->StartRoutine(player->ActivateBulletTime(1.0f));
        StartRoutine("enablecollider", enablecollider());
        if (AIComponent->AnimationComponent) AIComponent->AnimationComponent->Play("gshot");
    }
    if (scream && !screamState) {
        scream->SetActive(true);
        screamState = true;
    }
    if (KeyValueStore::GetInt(StoreKeys::kBlood) != 1 || !AIComponent) return;
    CharacterDamage* owner = AIComponent->CharacterDamageComponent.get();
    // A character already gone takes no second gore death.
    if (!owner || owner->hitPoints <= 0.0f) return;
    // This bypasses ApplyDamage, so when the points run out the steps of a death have to be done
    // here: the flag, the sound and the body's removal. A character with more than kGoreDamage
    // left survives and returns on the next line.
    owner->hitPoints -= kGoreDamage;
    if (owner->hitPoints > 0.0f) return;
    owner->deadnpc = true;
    owner->delaysound2normal();
    // Far from the player the burst does not come, so the body goes the ordinary way.
    if (owner->RemoveBodyComponent) owner->RemoveBodyComponent->SetEnabled(true);
}

Routine LocationDamage::enablecollider() {
    // Held as a Ref because the collider may be destroyed during the wait; it is tested again
    // before being switched back on.
    Ref<Collider> own(GetComponent<Collider>());
    if (own) own->SetEnabled(false);
    co_await WaitForSeconds(kColliderOffTime);
    if (own) own->SetEnabled(true);
}
