#include "game/framework/combat/EnemyRandomizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

REGISTER_COMPONENT(EnemyRandomizer, Behaviour) {
    FIELDS(baseEnemy, baseMesh, materialList, meshList);
}
