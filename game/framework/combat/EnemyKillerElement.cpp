#include "game/framework/combat/EnemyKillerElement.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(EnemyKillerElement, Behaviour) {
    FIELDS(show, damageWhenAttack, allowAIKilling);
}
