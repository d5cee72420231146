#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/framework/combat/ExplosionableObject.h"

class Collider;
class GameObject;

// A barrel that starts burning when shot or near a blast, loses life while it burns, and explodes when
// burnt out; it is thrown up and stays in the scene, black.
class OilBarrel : public ::ExplosionableObject {
  public:
    static inline int MAX_OIL_BARREL_NUMBER = 1;

    Ref<::GameObject> fireParticle;
    Ref<::GameObject> fireParticleInstanciated;
    float counterBetweenExplosions = 2.0f;
    bool isWorking = true;
    float damageWhenExploding = 100.0f;
    float life = 100.0f;
    float lifeVariationSpeed = 10.0f;
    bool onFire = false;

    // Burn rates in life per second: a whole number from the first up to the last.
    static constexpr int kSlowestBurn = 5;
    static constexpr int kFastestBurn = 14;
    static constexpr float kLifePerHit = 10.0f;
    static constexpr float kLaunchSpeed = 13.0f;

    void StartExtended() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void DoSomethingBecauseImNearToExplosion(std::string zone) override;

    void SetDamageWhenExploding(float d) { damageWhenExploding = d; }
    bool GetIsWorking() const { return isWorking; }
    void GetShooted();
    void Explode();

  private:
    void Burn();
    void ShowFire(bool shown);
    void Blacken();
};
