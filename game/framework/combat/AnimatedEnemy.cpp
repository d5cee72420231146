/*
 * Gives an enemy its animated body, its ragdoll and its burst into pieces. StartExtended looks up
 * the parts among the children by name, and the other methods work on what it found, skipping
 * parts that are missing. While the enemy lives, walking sounds play at random intervals and its
 * killer element is active. KillExtended turns off the capsule, wakes the ragdoll and may burst
 * the body; ResurrectExtended undoes this so that the same object can be used again.
 */
#include "game/framework/combat/AnimatedEnemy.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/framework/combat/EnemyKillerElement.h"
#include "game/framework/combat/EnemyRandomizer.h"
#include "game/framework/combat/MeatPiece.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/GenericWeaponBase.h"
#include "game/framework/foundation/MaterialRandomizer.h"

REGISTER_COMPONENT(AnimatedEnemy, GenericEnemy) {
    FIELDS(deadSoundList, walkingSoundList, EnemyRandomizer, MaterialRandomizer, enemyKillerElement,
           counterBetweenWalkingSounds, Character, meatPiecesList, meatBloodExplosionParticle,
           manualChildRigidBodiesEnabling);
}

namespace {

using foundation::BasicFunctions;

// A new walking sound every 13..29 whole seconds; a burst without a forced one below 35 in 0..99.
constexpr int kWalkingSoundMin = 13, kWalkingSoundEnd = 30;
constexpr int kPercent = 100;
constexpr int kBurstBelow = 35;

// The upper bound of Range is exclusive, so the index stays within 0 to size - 1. An empty list
// gives null, which callers take as nothing to play.
AudioClip* RandomClip(const std::vector<Ref<AudioClip>>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))].get();
}

}  // namespace

template <class F>
void AnimatedEnemy::ForEachChild(F&& f) {
    // Iterates over a copy of the direct children, so a callback that changes the hierarchy
    // doesn't disturb the loop.
    const std::vector<Transform*> children = transform()->children();
    for (Transform* child : children) f(child);
}

void AnimatedEnemy::StartExtended() {
    if (Transform* model = transform()->Find("Character")) {
        actualLegacyAnimation = model->GetComponent<Animation>();
        actualStateAnimator = model->GetComponent<Animator>();
        // The :: picks the class, which the member of the same name hides in this scope.
        EnemyRandomizer = model->GetComponent<::EnemyRandomizer>();
        MaterialRandomizer = model->GetComponent<foundation::MaterialRandomizer>();
    }
    if (Transform* trigger = BasicFunctions::GetTransformInChildsByName(transform(), "EnemyKillerElement"))
        enemyKillerElement = trigger->GetComponent<::EnemyKillerElement>();
    if (enemyKillerElement) enemyKillerElement->SetDamageWhenAttack(damageWhenAttack);
    // The ragdoll's bodies stay off while the enemy is alive; KillExtended turns them on.
    ForEachChild([](Transform* child) { BasicFunctions::DeactivateChildsRigidBody(child); });
    Character = BasicFunctions::GetSceneObjectInChildsByName(transform(), "Character");
    FindMeatPieces();
}

void AnimatedEnemy::FindMeatPieces() {
    meatPiecesList.clear();
    // Pieces are numbered from 1 without gaps, and the first number that is missing ends the
    // search. With pieces 1, 2 and 4 only the first two are found.
    for (int n = 1;; ++n) {
        Transform* piece =
            BasicFunctions::GetTransformInChildsByName(transform(), "MeatPiece " + std::to_string(n));
        ::MeatPiece* meat = piece ? piece->GetComponent<::MeatPiece>() : nullptr;
        if (!meat) break;
        meatPiecesList.emplace_back(meat);
    }
}

void AnimatedEnemy::UpdateSoundsExtended() {
    // The counter is drawn anew even when there is no clip to play. While the enemy is dead it
    // keeps falling, so once it has passed zero the first update after a resurrection plays a
    // sound at once.
    if (!deadState && counterBetweenWalkingSounds <= 0.0f) {
        counterBetweenWalkingSounds = static_cast<float>(Random::Range(kWalkingSoundMin, kWalkingSoundEnd));
        if (AudioClip* clip = RandomClip(walkingSoundList))
            BasicFunctions::PlaySound(GetComponent<AudioSource>(), clip, kWalkingSoundVolume);
    }
    counterBetweenWalkingSounds -= Time::deltaTime();
}

void AnimatedEnemy::UpdateCharacterStatesByCharacterStateExtended() {
    // The element deals the enemy's attack damage, so it is switched off with death and on again
    // with resurrection.
    if (enemyKillerElement) enemyKillerElement->gameObject()->SetActive(!deadState);
}

void AnimatedEnemy::KillExtended(::GenericWeaponBase* actualWeapon, Vector3 o, Vector3 p, float strikeSpeed,
                                 bool forceEnemyExplosion) {
    // The capsule belongs to the living enemy and is turned off before the ragdoll's bodies wake
    // up inside it.
    SetCapsuleEnabled(false);
    auto* source = GetComponent<AudioSource>();
    // Cuts off a walking sound still playing on the same source, even when there is no death sound
    // to follow.
    BasicFunctions::StopSound(source);
    if (AudioClip* clip = RandomClip(deadSoundList))
        BasicFunctions::PlaySound(source, clip, kDeadSoundVolume);
    // With manual enabling the bodies are neither woken nor pushed here, but the sounds and the
    // burst are unaffected. Otherwise they are activated first, so that the push acts on live
    // bodies.
    if (!manualChildRigidBodiesEnabling) {
        ForEachChild([](Transform* child) { BasicFunctions::ActivateChildsRigidBody(child); });
        BasicFunctions::SetVelocityToAllChildsInRadiusOfPosition(transform(), o, p, strikeSpeed,
                                                                 kRagdollPushRadius);
    }
    // An enemy without pieces never reaches WantsBurst, so it takes no random draw either.
    if (!meatPiecesList.empty() && WantsBurst(actualWeapon, forceEnemyExplosion)) Burst(o, p, strikeSpeed);
}

bool AnimatedEnemy::WantsBurst(::GenericWeaponBase* actualWeapon, bool forceEnemyExplosion) const {
    // The roll is made whatever the weapon says, so a run with gibs forbidden draws as one without.
    const bool burst = forceEnemyExplosion || Random::Range(0, kPercent) < kBurstBelow;
    // A living weapon has the last word: with MeatExplosionAllowed false even a forced burst is
    // refused. With no weapon, or one already being destroyed, the roll or the force decides
    // alone.
    if (actualWeapon && !actualWeapon->isDestroying()) return burst && actualWeapon->MeatExplosionAllowed;
    return burst;
}

void AnimatedEnemy::Burst(Vector3 o, Vector3 p, float strikeSpeed) {
    if (meatBloodExplosionParticle) {
        GameObject* container = BasicFunctions::CreateContainerIfNotExists("_PARTICLES");
        GameObject* effect = Object::Instantiate(meatBloodExplosionParticle.get(), transform()->position(),
                                                 Quaternion::identity);
        // Keeps its world position under the shared container, so the effect doesn't hang on the
        // enemy and lasts until its own timed destruction.
        effect->transform()->SetParent(container->transform(), true);
        effect->SetActive(true);
        Object::Destroy(effect, kBurstParticleLife);
    }
    // The pieces are freed before the model is switched off, since a piece still parented under it
    // would disappear with it.
    for (Ref<::MeatPiece>& piece : meatPiecesList)
        if (piece) piece->Free(o, p, strikeSpeed);
    if (Character) Character->SetActive(false);
}

void AnimatedEnemy::ResurrectExtended() {
    // Each body is stopped before it is deactivated, so the push from the last death isn't carried
    // into the new life.
    ForEachChild([](Transform* child) {
        BasicFunctions::StopChildsRigidBody(child);
        BasicFunctions::DeactivateChildsRigidBody(child);
    });
    if (EnemyRandomizer) EnemyRandomizer->RandomizeEnemy();
    if (MaterialRandomizer) MaterialRandomizer->RandomizeMaterial();
    // Puts back the pieces a burst may have freed. This also runs after a death without a burst,
    // so Parentize must cope with pieces that never left.
    for (Ref<::MeatPiece>& piece : meatPiecesList)
        if (piece) piece->Parentize();
    SetCapsuleEnabled(true);
    if (Character) Character->SetActive(true);
}

// Does nothing for an enemy without a capsule.
void AnimatedEnemy::SetCapsuleEnabled(bool on) {
    if (auto* capsule = GetComponent<CapsuleCollider>()) capsule->SetEnabled(on);
}
