#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

class AmmoPickup;
class FPSPlayer;

// A pooled projectile: arrow or rocket.
class ArrowObject : public Behaviour {
  public:
    Ref<Rigidbody> myRigidbody;
    Ref<MeshRenderer> myMeshRenderer;
    bool hit = false;
    bool falling = false;
    float damage = 50.0f;
    float damageAdd = 20.0f;
    float force = 3.0f;
    float damageAddAmt = 0.0f;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<AmmoPickup> AmmoPickupComponent;
    float hitTime = 0.0f;
    float startTime = 0.0f;
    float waitDuration = 30.0f;
    int objectPoolIndex = 0;
    Ref<Collider> hitCol;
    Ref<BoxCollider> myBoxCol;
    Vector3 scale;
    float hitCheckDist = 0.4f;
    LayerMask rayMask;
    float velFactor = 0.0f;
    float visibleDelay = 0.0f;
    // result of the last ray cast; run-time only
    RaycastHit arrowRayHit;

    // Keeps the template's own size, which each flight restores.
    void Awake() override;
    void Start() override;
    void Update() override;

    // A fresh flight, right after the firing weapon takes the projectile from its pool.
    void InitializeProjectile();
    // The arrow strikes what its look-ahead ray met: damage by layer, stick, become pickable.
    void HitTarget(const RaycastHit& target);

    static constexpr float kUnusedArrowLife = 3.0f;

  private:
    bool IsRocket() const;
    void Fly();
    void LookAhead();
    void DamageByLayer(GameObject& target, const RaycastHit& at, float d);
    void BackToPool();
};
