#include "game/framework/combat/GenericDecoy.h"

#include "engine/core/TypeRegistry.h"

REGISTER_COMPONENT(GenericDecoy, ExplosionableObject) {
    FIELDS(lifeVariationSpeed, life, damageWhenExploding, Influence, isWorking);
}

void GenericDecoy::StartExtended() {
    decoyList.emplace_back(this);
}

void GenericDecoy::OnDestroy() {
    ExplosionableObject::OnDestroy();
    // The list lives as long as one scene.
    decoyList.clear();
}
