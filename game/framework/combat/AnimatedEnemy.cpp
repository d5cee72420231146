#include "game/framework/combat/AnimatedEnemy.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/EnemyKillerElement.h"
#include "game/framework/combat/EnemyRandomizer.h"
#include "game/framework/combat/MeatPiece.h"
#include "game/framework/foundation/MaterialRandomizer.h"

REGISTER_COMPONENT(AnimatedEnemy, GenericEnemy) {
    FIELDS(deadSoundList, walkingSoundList, EnemyRandomizer, MaterialRandomizer, enemyKillerElement,
           counterBetweenWalkingSounds, Character, meatPiecesList, meatBloodExplosionParticle,
           manualChildRigidBodiesEnabling);
}
