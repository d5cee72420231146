#pragma once

#include "engine/core/Behaviour.h"

class Collider;
class Transform;

// Which decal and particle a surface shows when hit. Labelling the root of a model labels every collider
// below it that has no label of its own.
class DecalAndParticleType : public ::Behaviour {
  public:
    enum class DecalType { noDecal, weapon };
    enum class ParticleType { noParticle, wood, metal, ground, blood };

    ::DecalAndParticleType::DecalType decalType = ::DecalAndParticleType::DecalType::noDecal;
    ::DecalAndParticleType::ParticleType particleType = ::DecalAndParticleType::ParticleType::noParticle;

    void Start() override;

    // The label on the collider's object; unlabelled surfaces take a bullet hole and sparks.
    static DecalType GetDecalType(const Collider* c);
    static ParticleType GetParticleType(const Collider* c);
    static void PropagateToAllOfOurChildrens(Transform* root, DecalType decal, ParticleType particle);
};
