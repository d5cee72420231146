#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Transform;
struct Collision;

// A hanging fruit that drops once, with a sound, when it is hit or touched.
class AppleFall : public Behaviour {
  public:
    Ref<Transform> myTransform;

    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    // Any damage lets it fall; the amount does not matter.
    void ApplyDamage(float damage);

  private:
    void Fall();
};
