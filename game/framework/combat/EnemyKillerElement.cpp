#include "game/framework/combat/EnemyKillerElement.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(EnemyKillerElement, Behaviour) {
    type.Field("show", &EnemyKillerElement::show)
        .Field("damageWhenAttack", &EnemyKillerElement::damageWhenAttack)
        .Field("allowAIKilling", &EnemyKillerElement::allowAIKilling);
}
