#include "game/framework/combat/GenericDecoy.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericDecoy, ExplosionableObject) {
    type.Field("lifeVariationSpeed", &GenericDecoy::lifeVariationSpeed)
        .Field("life", &GenericDecoy::life)
        .Field("damageWhenExploding", &GenericDecoy::damageWhenExploding)
        .Field("Influence", &GenericDecoy::Influence)
        .Field("isWorking", &GenericDecoy::isWorking);
}
