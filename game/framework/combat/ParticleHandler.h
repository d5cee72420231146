#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;

// Spark and blood effects at hits.
class ParticleHandler : public ::Behaviour {
  public:
    static inline Ref<::ParticleHandler> Singleton;

    Ref<::GameObject> sparkParticle;
    Ref<::GameObject> bloodParticle;
    Ref<::GameObject> particleContainer;
};
