#pragma once

#include <string>

#include "game/framework/combat/ExplosionableObject.h"

class Collider;

// A land mine: goes off when a bullet enters its trigger, when anything touches it, or when a blast
// nearby reaches it. A new mine is harmless for its first two seconds, and goes off only once.
class Mine : public ::ExplosionableObject {
  public:
    static inline int MAX_MINE_NUMBER = 1;

    float counterBetweenExplosions = 2.0f;
    bool isWorking = true;
    float damageWhenExploding = 100.0f;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnterExtended(const Collision& col) override;
    void DoSomethingBecauseImNearToExplosion(std::string zone) override;

    void SetDamageWhenExploding(float d) { damageWhenExploding = d; }
    bool GetIsWorking() const { return isWorking; }
    void Explode(const std::string& zone);
};
