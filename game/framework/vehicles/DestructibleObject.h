/*
 * Holds the settings and damage state of a dentable car piece, which serves as a single part, a
 * car's main body or a group of parts. The dent settings are read on each impact, except that
 * Start squares demolutionRange into sqrDemRange once. Hit adds damage and OnMeshForce adds dents;
 * neither calls the other.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

class CarController;
class MeshFilter;
struct Collision;

// A car part that dents and may drop off.
class DestructibleObject : public ::Behaviour {
  public:
    bool mainCarBody = false;
    bool autodetachablePart = false;
    float fragilityMultiplier = 1.0f;
    float maxMoveDelta = 1.0f;
    // Strength at which a dent reaches full force; a strength of 25 against 50 gives 0.5.
    float maxCollisionStrength = 50.0f;
    // Scales the vertical part of the impact velocity, so at 0.1 a vertical 20 counts as 2.
    float YforceDamp = 0.1f;
    float demolutionRange = 0.5f;
    float impactDirManipulator = 0.0f;
    float damageLevel = 0.0f;
    float minimunDamageIncrementToBeConsidered = 10.0f;
    Vector3 basePosition;
    Quaternion baseRotation = Quaternion::identity;
    std::vector<Ref<::MeshFilter>> meshFilterList;
    float sqrDemRange = 0.0f;
    bool destroyed = false;
    Ref<::CarController> carControllerParent;

    // The zone label only names the caller.
    void Hit(float multiplier, float hitPower, const std::string& zone);
    // Pushes the vertices near `origin` in; force 0..1.
    void OnMeshForce(const Vector3& origin, float force);
    void OnMeshForce(const Vector4& originAndForce);
    float GetDamageLevel() const { return damageLevel; }
    // The dents stay.
    void Restore();

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const ::Collision& collision) override;

  private:
    void SetUpSinglePart();
    void SplitIntoParts();
    void DentMesh(::MeshFilter* filter, const Vector3& origin, float force) const;
    void Detach();
};
