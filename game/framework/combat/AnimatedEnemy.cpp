#include "game/framework/combat/AnimatedEnemy.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/EnemyKillerElement.h"
#include "game/framework/combat/EnemyRandomizer.h"
#include "game/framework/combat/MeatPiece.h"
#include "game/framework/foundation/MaterialRandomizer.h"

REGISTER_COMPONENT(AnimatedEnemy, GenericEnemy) {
    type.Field("deadSoundList", &AnimatedEnemy::deadSoundList)
        .Field("walkingSoundList", &AnimatedEnemy::walkingSoundList)
        .Field("EnemyRandomizer", &AnimatedEnemy::EnemyRandomizer)
        .Field("MaterialRandomizer", &AnimatedEnemy::MaterialRandomizer)
        .Field("enemyKillerElement", &AnimatedEnemy::enemyKillerElement)
        .Field("counterBetweenWalkingSounds", &AnimatedEnemy::counterBetweenWalkingSounds)
        .Field("Character", &AnimatedEnemy::Character)
        .Field("meatPiecesList", &AnimatedEnemy::meatPiecesList)
        .Field("meatBloodExplosionParticle", &AnimatedEnemy::meatBloodExplosionParticle)
        .Field("manualChildRigidBodiesEnabling", &AnimatedEnemy::manualChildRigidBodiesEnabling);
}
