#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/combat/GenericEnemy.h"

class AudioClip;
class EnemyKillerElement;
class EnemyRandomizer;
class GameObject;
class MeatPiece;
class Transform;
namespace foundation {
class MaterialRandomizer;
}  // namespace foundation

// The framework enemy with a body: a "Character" model with its clips and look, walking and dying sounds,
// an attack trigger "EnemyKillerElement", a ragdoll and gibs "MeatPiece 1", "MeatPiece 2", ….
class AnimatedEnemy : public ::GenericEnemy {
  public:
    std::vector<Ref<::AudioClip>> deadSoundList;
    std::vector<Ref<::AudioClip>> walkingSoundList;
    Ref<::EnemyRandomizer> EnemyRandomizer;
    Ref<::foundation::MaterialRandomizer> MaterialRandomizer;
    Ref<::EnemyKillerElement> enemyKillerElement;
    float counterBetweenWalkingSounds = 4.0f;
    Ref<::GameObject> Character;
    std::vector<Ref<::MeatPiece>> meatPiecesList;
    Ref<::GameObject> meatBloodExplosionParticle;
    bool manualChildRigidBodiesEnabling = false;

    static constexpr float kWalkingSoundVolume = 0.02f;
    static constexpr float kDeadSoundVolume = 0.1f;
    static constexpr float kBurstParticleLife = 0.5f;
    static constexpr float kRagdollPushRadius = 1.0f;

    void StartExtended() override;
    void UpdateSoundsExtended() override;
    void UpdateCharacterStatesByCharacterStateExtended() override;
    void KillExtended(::GenericWeaponBase* actualWeapon, Vector3 o, Vector3 p, float strikeSpeed,
                      bool forceEnemyExplosion) override;
    void ResurrectExtended() override;

  private:
    void FindMeatPieces();
    void Burst(Vector3 o, Vector3 p, float strikeSpeed);
    bool WantsBurst(::GenericWeaponBase* actualWeapon, bool forceEnemyExplosion) const;
    void SetCapsuleEnabled(bool on);
    // The ragdoll hangs below the enemy's own object, whose collider is not part of it.
    template <class F>
    void ForEachChild(F&& f);
};
