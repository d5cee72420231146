#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class GameObject;
struct RaycastHit;

// Short-lived spark and blood effects at hits, kept under one container object.
class ParticleHandler : public ::Behaviour {
  public:
    static inline Ref<::ParticleHandler> Singleton;

    Ref<::GameObject> sparkParticle;
    Ref<::GameObject> bloodParticle;
    Ref<::GameObject> particleContainer;

    void Awake() override;

    // Blood on flesh, sparks on metal and on unlabelled surfaces, nothing on the rest.
    void AddParticle(const RaycastHit& hit);
    void NewSpark(const Vector3& hitPoint, const Vector3& hitNormal);
    void NewBlood(const Vector3& hitPoint, const Vector3& hitNormal);

  private:
    void SpawnEffect(const ::GameObject* effect, const Vector3& at, const Vector3& hitNormal);
};
