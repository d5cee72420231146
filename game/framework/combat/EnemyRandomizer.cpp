#include "game/framework/combat/EnemyRandomizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

REGISTER_COMPONENT(EnemyRandomizer, Behaviour) {
    type.Field("baseEnemy", &EnemyRandomizer::baseEnemy)
        .Field("baseMesh", &EnemyRandomizer::baseMesh)
        .Field("materialList", &EnemyRandomizer::materialList)
        .Field("meshList", &EnemyRandomizer::meshList);
}
