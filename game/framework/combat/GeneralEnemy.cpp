/*
 * Connects a simple enemy to the combat framework. Shots, kills and touching bullets all become
 * whole points of damage passed to GeneralEnemiesHealth, which alone decides on death and
 * restoration. The trigger events keep playerInRange up to date, and Update uses it with a timer
 * to strike the character at intervals.
 */
#include "game/framework/combat/GeneralEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/services/Debug.h"
#include "game/framework/combat/GeneralEnemiesHealth.h"
#include "game/framework/combat/GenericPhyBullet.h"
#include "game/framework/combat/GenericWeapon.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(GeneralEnemy, GenericEnemyBase) {
    FIELDS(timeBetweenAttacks, showOptionalWarnings, enemyHealth, actualAnimator, playerInRange, timer);
}

void GeneralEnemy::AwakeExtended() {
    enemyHealth = GetComponent<::GeneralEnemiesHealth>();
    actualAnimator = GetComponent<Animator>();
    if (!enemyHealth) {
        Debug::LogWarning("WARNING: you need a enemyHealth component for this enemy");
        gameObject()->SetActive(false);
        return;
    }
    if (!actualAnimator && showOptionalWarnings)
        Debug::LogWarning("WARNING: there is no actualAnimator component for this enemy");
}

bool GeneralEnemy::GetDead() {
    return enemyHealth && enemyHealth->IsDead();
}

void GeneralEnemy::GetShootedExtended(::GenericWeaponBase*, Vector3 o, Vector3, float, float lifeDamage) {
    // The cast drops the fraction: a shot of 99.9 takes 99 points, and one below 1 takes none.
    if (enemyHealth) enemyHealth->TakeDamage(static_cast<int>(lifeDamage), o, "shot");
}

bool GeneralEnemy::GetCanBeRespawned() {
    // The dead check comes first because the death timer also runs while the enemy lives.
    return enemyHealth && enemyHealth->IsDead() && respawnTime <= enemyHealth->DeadTime();
}

void GeneralEnemy::Resurrect(Vector3 /*position*/) {
    if (enemyHealth) enemyHealth->Restore();
}

void GeneralEnemy::Kill(::GenericWeaponBase*, Vector3 o, Vector3, float, bool) {
    // A kill is ordinary damage of 100 points, so an enemy with 150 is left with 50.
    if (enemyHealth) enemyHealth->TakeDamage(kKillDamage, o, "kill");
}

// The character may be met through its own object or through its separate body collider, so both
// are compared; a null body matches nothing.
bool GeneralEnemy::IsCharacter(::MainCharacter& character, ::Collider& other) {
    if (other.gameObject() == character.gameObject()) return true;
    ::Collider* body = character.CharacterRigidBodyCollider();
    return body != nullptr && body == &other;
}

void GeneralEnemy::OnTriggerEnter(::Collider& other) {
    ::MainCharacter* character = ::MainCharacter::Singleton.get();
    // With no character in the scene, touching bullets do no damage either.
    if (!character) return;
    if (IsCharacter(*character, other)) playerInRange = true;
    auto* bullet = other.gameObject()->GetComponent<::GenericPhyBullet>();
    if (!bullet || !bullet->linkedWeapon || !enemyHealth) return;
    // Recorded before the damage, so the weapon is already known if this hit is the lethal one.
    lastGenericWeaponBase = bullet->linkedWeapon.get();
    enemyHealth->TakeDamage(static_cast<int>(bullet->linkedWeapon->Damage), other.transform()->position(),
                            "bullet");
}

void GeneralEnemy::OnTriggerExit(::Collider& other) {
    ::MainCharacter* character = ::MainCharacter::Singleton.get();
    if (character && IsCharacter(*character, other)) playerInRange = false;
}

void GeneralEnemy::Update() {
    ::MainCharacter* character = ::MainCharacter::Singleton.get();
    if (!character) return;
    timer += Time::deltaTime();
    // The timer also grows while the character is out of range, so after a wait of 0.5 s or more
    // the first strike lands as soon as it steps in.
    if (timer >= timeBetweenAttacks && playerInRange) Attack("GeneralEnemy");
    if (character->life <= 0.0f && actualAnimator) actualAnimator->SetTrigger("PlayerDead");
}

void GeneralEnemy::Attack(const std::string& zone) {
    ::MainCharacter* character = ::MainCharacter::Singleton.get();
    if (!character) return;
    // Reset before the life checks, so an attempt on a dead character also waits out the full
    // interval.
    timer = 0.0f;
    if (character->life > 0.0f && enemyHealth && enemyHealth->currentHealth > 0)
        character->ReceiveAttack(damageWhenAttack, "GeneralEnemy.Attack " + zone);
}
