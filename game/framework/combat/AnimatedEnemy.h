#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/combat/GenericEnemy.h"

class AudioClip;
class EnemyKillerElement;
class EnemyRandomizer;
class GameObject;
class MeatPiece;
namespace foundation {
class MaterialRandomizer;
}  // namespace foundation

// Framework enemy with an animated, randomised body.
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
};
