#include "game/framework/combat/DecalAndParticleType.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(DecalAndParticleType::DecalType, "noDecal", "weapon");
REGISTER_ENUM(DecalAndParticleType::ParticleType, "noParticle", "wood", "metal", "ground", "blood");
REGISTER_COMPONENT(DecalAndParticleType, Behaviour) {
    FIELDS(decalType, particleType);
}
