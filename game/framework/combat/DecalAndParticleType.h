#pragma once

#include "engine/core/Behaviour.h"

// Which decal and particle a surface shows when hit.
class DecalAndParticleType : public ::Behaviour {
  public:
    enum class DecalType { noDecal, weapon };
    enum class ParticleType { noParticle, wood, metal, ground, blood };

    ::DecalAndParticleType::DecalType decalType = ::DecalAndParticleType::DecalType::noDecal;
    ::DecalAndParticleType::ParticleType particleType = ::DecalAndParticleType::ParticleType::noParticle;
};
