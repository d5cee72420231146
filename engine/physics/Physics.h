/*
 * Static entry points for asking what a ray, a moving shape or a resting shape meets, and for
 * changing the world's collision settings. The class keeps no state of its own: each call goes to
 * the current PhysicsWorld. Without one, queries report nothing and setters have no effect, both
 * with a warning once their arguments pass the early checks, while getters quietly return
 * defaults. Single-hit queries return a bool and fill a RaycastHit, the All forms return lists
 * sorted by distance, and overlaps return colliders.
 */
#pragma once

#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class Collider;
class Rigidbody;

// Queries and settings of the running engine's physics world. Masks select
// object layers; the default mask leaves out layer 2 ("Ignore Raycast").
// `ignoreBody` skips every collider of that body (a car's own chassis).
class Physics {
  public:
    static constexpr int kDefaultRaycastLayers = Layers::kDefaultRaycastMask;
    // All 32 bits set, so layer 2 is included as well.
    static constexpr int kAllLayers = ~0;

    // Gives (0, -9.81, 0) while no world exists.
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    // Whether queries report triggers when they do not say (default true).
    static bool queriesHitTriggers();
    // Affects queries that pass UseGlobal; Collide and the remaining choice override it per call.
    static void SetQueriesHitTriggers(bool hit);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    // False when no world exists.
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Kept while either collider is inactive; suppresses contacts and trigger events of the pair.
    static void IgnoreCollision(const Collider* a, const Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);

    // The direction may have any length except zero. Distances are cut to 100000 units, so the
    // default Infinity means that far.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The hit is reset at the start, so it is empty whenever the result is false. A triangle index
    // is given just for a collider that is not part of a body.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                        const Rigidbody* ignoreBody = nullptr);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
        const Rigidbody* ignoreBody = nullptr);
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Tests the segment between two points; equal points never hit.
    static bool Linecast(const Vector3& start, const Vector3& end, int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                         int layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Shape casts leave out colliders the shape already overlaps where it starts.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                           const Rigidbody* ignoreBody = nullptr);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                           int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A radius that is zero, negative or not finite gives an empty list.
    static std::vector<RaycastHit> SphereCastAll(
        const Vector3& origin, float radius, const Vector3& direction, float maxDistance = Mathf::Infinity,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(
        const Ray& ray, float radius, float maxDistance = Mathf::Infinity,
        int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The two points and the radius describe the capsule where the cast starts; it keeps its
    // orientation on the way.
    static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                            const Vector3& direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                            int layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                            const Rigidbody* ignoreBody = nullptr);
    // Same test for callers that need just the yes or no.
    static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                            const Vector3& direction, float maxDistance = Mathf::Infinity,
                            int layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> CapsuleCastAll(
        const Vector3& point1, const Vector3& point2, float radius, const Vector3& direction,
        float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders touching the sphere, in the order they were created.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& position, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Its default mask leaves out layer 2, so with default arguments it can return false where
    // OverlapSphere finds a collider on that layer.
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Differs from OverlapCapsule in its default mask, in the same way.
    static bool CheckCapsule(const Vector3& start, const Vector3& end, float radius,
                             int layerMask = kDefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Ordered by creation and free of repeats, like OverlapSphere.
    static std::vector<Collider*> OverlapCapsule(
        const Vector3& start, const Vector3& end, float radius, int layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};
