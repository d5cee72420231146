#include "engine/physics/Physics.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayBox.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Debug.h"

namespace {

// "Unlimited" rays stop here; far beyond any level and still precise in floats.
constexpr float kFarthest = 100000.0f;

struct QueryFilter {
    int mask = Physics::kDefaultRaycastLayers;
    bool hitTriggers = true;
    const Rigidbody* ignoreBody = nullptr;

    bool Accept(const Collider* c) const {
        if (!c) return false;
        if (!((mask >> (c->gameObject()->layer() & 31)) & 1)) return false;
        if (!hitTriggers && c->isTrigger) return false;
        return !ignoreBody || c->attachedRigidbody() != ignoreBody;
    }
    // Objects that cannot hold an accepted collider are skipped before any narrow phase.
    bool Consider(const btCollisionObject* o) const {
        if (o->getUserIndex() == 0) return false;
        return !ignoreBody || o != ignoreBody->bulletBody();
    }
};

PhysicsWorld* World(const char* query) {
    PhysicsWorld* w = PhysicsWorld::current();
    if (!w)
        Debug::LogWarning(std::string("Physics.") + query + " called without a running engine");
    else
        w->PrepareQueries();
    return w;
}

QueryFilter MakeFilter(const PhysicsWorld& w, int mask, QueryTriggerInteraction triggers,
                       const Rigidbody* ignoreBody = nullptr) {
    QueryFilter f;
    f.mask = mask;
    f.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                        ? w.queriesHitTriggers()
                        : triggers == QueryTriggerInteraction::Collide;
    f.ignoreBody = ignoreBody;
    return f;
}

// Direction, length and validity of a query; bad input warns and gives no hit.
bool PrepareCast(const Vector3& origin, const Vector3& direction, float& maxDistance, Vector3& dir,
                 const char* query) {
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance)) {
        Debug::LogWarning(std::string("Physics.") + query + ": ignored a query with non-finite values");
        return false;
    }
    dir = direction.normalized();
    if (dir.sqrMagnitude() == 0 || maxDistance <= 0) return false;
    maxDistance = std::min(maxDistance, kFarthest);
    return true;
}

// Stand-alone boxes are tested exactly by our own ray-box routine; Bullet's is wrong on huge boxes.
bool IsExactBox(const btCollisionObject* o) {
    return o->getUserIndex() == 1 && o->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

btVector3 WorldNormal(const btCollisionObject* o, const btVector3& normal, bool normalInWorld) {
    return normalInWorld ? normal : o->getWorldTransform().getBasis() * normal;
}

class ClosestRay : public btCollisionWorld::RayResultCallback {
  public:
    ClosestRay(const QueryFilter& f, const btVector3& from, const btVector3& to)
        : filter_(f), from_(from), to_(to) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!filter_.Consider(o)) return false;
        if (!IsExactBox(o)) return true;
        btScalar fraction;
        btVector3 n;
        auto* c = static_cast<Collider*>(o->getUserPointer());
        if (RayHitsBoxObject(o, from_, to_, fraction, n) && fraction < m_closestHitFraction &&
            filter_.Accept(c)) {
            auto* self = const_cast<ClosestRay*>(this);
            self->m_closestHitFraction = fraction;
            self->m_collisionObject = o;
            self->collider = c;
            self->normal = n;
            self->triangle = -1;
        }
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, part);
        if (!filter_.Accept(c)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        collider = c;
        triangle = part;
        normal = WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorld);
        return r.m_hitFraction;
    }
    Collider* collider = nullptr;
    btVector3 normal;
    int triangle = -1;

  private:
    const QueryFilter& filter_;
    btVector3 from_, to_;
};

struct Found {
    Collider* collider;
    float fraction;
    btVector3 normal;
    btVector3 point;
    int triangle;
};

class AllRays : public btCollisionWorld::RayResultCallback {
  public:
    AllRays(const QueryFilter& f, const btVector3& from, const btVector3& to)
        : filter_(f), from_(from), to_(to) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!filter_.Consider(o)) return false;
        if (!IsExactBox(o)) return true;
        btScalar fraction;
        btVector3 n;
        auto* c = static_cast<Collider*>(o->getUserPointer());
        if (RayHitsBoxObject(o, from_, to_, fraction, n) && filter_.Accept(c))
            const_cast<AllRays*>(this)->hits.push_back(
                {c, static_cast<float>(fraction), n, from_.lerp(to_, fraction), -1});
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, part);
        if (!filter_.Accept(c)) return m_closestHitFraction;
        m_collisionObject = r.m_collisionObject;
        btVector3 n = WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorld);
        hits.push_back({c, static_cast<float>(r.m_hitFraction), n, from_.lerp(to_, r.m_hitFraction), part});
        return m_closestHitFraction;
    }
    std::vector<Found> hits;

  private:
    const QueryFilter& filter_;
    btVector3 from_, to_;
};

class AllSweeps : public btCollisionWorld::ConvexResultCallback {
  public:
    explicit AllSweeps(const QueryFilter& f) : filter_(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.Consider(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_hitCollisionObject, part);
        if (!filter_.Accept(c)) return m_closestHitFraction;
        btVector3 n = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorld);
        hits.push_back({c, static_cast<float>(r.m_hitFraction), n, r.m_hitPointLocal, part});
        return m_closestHitFraction;
    }
    std::vector<Found> hits;

  private:
    const QueryFilter& filter_;
};

class Overlaps : public btCollisionWorld::ContactResultCallback {
  public:
    Overlaps(const QueryFilter& f, const btCollisionObject* probe) : filter_(f), probe_(probe) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.Consider(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0) return 0;
        bool firstIsProbe = w0->getCollisionObject() == probe_;
        const btCollisionObject* other = firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = PhysicsWorld::ColliderOf(other, firstIsProbe ? index1 : index0);
        if (filter_.Accept(c)) found.insert(c);
        return 0;
    }
    std::unordered_set<Collider*> found;

  private:
    const QueryFilter& filter_;
    const btCollisionObject* probe_;
};

std::unordered_set<Collider*> OverlapSet(PhysicsWorld& w, btCollisionShape& shape, const btTransform& pose,
                                         const QueryFilter& f) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    Overlaps cb(f, &probe);
    w.bulletWorld().contactTest(&probe, cb);
    return std::move(cb.found);
}

RaycastHit ToHit(const Found& f, float length) {
    RaycastHit hit;
    hit.collider = f.collider;
    hit.distance = f.fraction * length;
    hit.point = FromBt(f.point);
    hit.normal = FromBt(f.normal).normalized();
    hit.triangleIndex = f.collider && f.collider->attachedRigidbody() ? -1 : f.triangle;
    return hit;
}

std::vector<RaycastHit> SweepAll(btConvexShape& shape, const Vector3& origin, const Vector3& direction,
                                 float maxDistance, int mask, QueryTriggerInteraction triggers,
                                 const Rigidbody* ignoreBody, const char* query) {
    std::vector<RaycastHit> out;
    PhysicsWorld* w = World(query);
    Vector3 dir;
    if (!w || !PrepareCast(origin, direction, maxDistance, dir, query)) return out;
    QueryFilter f = MakeFilter(*w, mask, triggers, ignoreBody);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * maxDistance));
    auto overlapping = OverlapSet(*w, shape, from, f);
    AllSweeps cb(f);
    w->bulletWorld().convexSweepTest(&shape, from, to, cb, 0.0f);
    std::sort(cb.hits.begin(), cb.hits.end(),
              [](const Found& a, const Found& b) { return a.fraction < b.fraction; });
    std::unordered_set<Collider*> seen;
    for (const Found& h : cb.hits) {
        if (overlapping.count(h.collider) || !seen.insert(h.collider).second) continue;
        out.push_back(ToHit(h, maxDistance));
    }
    return out;
}

// A capsule between two points: its centre, rotation and Bullet shape (Y-axis capsule).
struct CapsulePose {
    Vector3 center;
    Quaternion rotation;
    float cylinder;
};

CapsulePose CapsuleBetween(const Vector3& p1, const Vector3& p2) {
    Vector3 axis = p2 - p1;
    float length = axis.magnitude();
    Quaternion rot =
        length > 1e-6f ? Quaternion::FromToRotation(Vector3::up, axis / length) : Quaternion::identity;
    return {(p1 + p2) * 0.5f, rot, length};
}

std::vector<RaycastHit> CapsuleSweep(const Vector3& p1, const Vector3& p2, float radius,
                                     const Vector3& direction, float maxDistance, int mask,
                                     QueryTriggerInteraction triggers, const Rigidbody* ignoreBody) {
    std::vector<RaycastHit> out;
    PhysicsWorld* w = World("CapsuleCast");
    Vector3 dir;
    if (!w || !IsFinite(p1) || !IsFinite(p2) || !(radius > 0) ||
        !PrepareCast(p1, direction, maxDistance, dir, "CapsuleCast"))
        return out;
    CapsulePose pose = CapsuleBetween(p1, p2);
    btCapsuleShape shape(radius, pose.cylinder);
    QueryFilter f = MakeFilter(*w, mask, triggers, ignoreBody);
    btTransform from(ToBt(pose.rotation), ToBt(pose.center));
    btTransform to(ToBt(pose.rotation), ToBt(pose.center + dir * maxDistance));
    auto overlapping = OverlapSet(*w, shape, from, f);
    AllSweeps cb(f);
    w->bulletWorld().convexSweepTest(&shape, from, to, cb, 0.0f);
    std::sort(cb.hits.begin(), cb.hits.end(),
              [](const Found& a, const Found& b) { return a.fraction < b.fraction; });
    std::unordered_set<Collider*> seen;
    for (const Found& h : cb.hits)
        if (!overlapping.count(h.collider) && seen.insert(h.collider).second)
            out.push_back(ToHit(h, maxDistance));
    return out;
}

std::vector<Collider*> OverlapShape(btCollisionShape& shape, const btTransform& pose, int mask,
                                    QueryTriggerInteraction triggers, const char* query) {
    std::vector<Collider*> out;
    PhysicsWorld* w = World(query);
    if (!w) return out;
    auto found = OverlapSet(*w, shape, pose, MakeFilter(*w, mask, triggers));
    out.assign(found.begin(), found.end());
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->creationOrder() < b->creationOrder(); });
    return out;
}

}  // namespace

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

Vector3 Physics::gravity() {
    PhysicsWorld* w = PhysicsWorld::current();
    return w ? w->gravity() : Vector3(0, -9.81f, 0);
}
void Physics::SetGravity(const Vector3& g) {
    if (PhysicsWorld* w = World("gravity")) w->SetGravity(g);
}
bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = PhysicsWorld::current();
    return !w || w->queriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* w = World("queriesHitTriggers")) w->SetQueriesHitTriggers(hit);
}
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* w = World("IgnoreLayerCollision")) w->IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsWorld* w = PhysicsWorld::current();
    return w && w->GetIgnoreLayerCollision(layer1, layer2);
}
void Physics::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
    if (PhysicsWorld* w = World("IgnoreCollision")) w->IgnoreCollision(a, b, ignore);
}
bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    PhysicsWorld* w = PhysicsWorld::current();
    return w && w->GetIgnoreCollision(a, b);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers, const Rigidbody* ignoreBody) {
    hit = RaycastHit{};
    PhysicsWorld* w = World("Raycast");
    Vector3 dir;
    if (!w || !PrepareCast(origin, direction, maxDistance, dir, "Raycast")) return false;
    QueryFilter f = MakeFilter(*w, layerMask, triggers, ignoreBody);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    ClosestRay cb(f, from, to);
    w->bulletWorld().rayTest(from, to, cb);
    if (!cb.collider) return false;
    hit.collider = cb.collider;
    hit.distance = cb.m_closestHitFraction * maxDistance;
    hit.point = origin + dir * hit.distance;
    hit.normal = FromBt(cb.normal).normalized();
    hit.triangleIndex = cb.m_collisionObject->getUserIndex() == 1 ? cb.triangle : -1;
    return true;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin(), ray.direction(), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers, const Rigidbody* ignoreBody) {
    std::vector<RaycastHit> out;
    PhysicsWorld* w = World("RaycastAll");
    Vector3 dir;
    if (!w || !PrepareCast(origin, direction, maxDistance, dir, "RaycastAll")) return out;
    QueryFilter f = MakeFilter(*w, layerMask, triggers, ignoreBody);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    AllRays cb(f, from, to);
    w->bulletWorld().rayTest(from, to, cb);
    std::stable_sort(cb.hits.begin(), cb.hits.end(),
                     [](const Found& a, const Found& b) { return a.fraction < b.fraction; });
    for (const Found& h : cb.hits) out.push_back(ToHit(h, maxDistance));
    return out;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin(), ray.direction(), maxDistance, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, int layerMask,
                       QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
    Vector3 d = end - start;
    return Raycast(start, d, hit, d.magnitude(), layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                         const Rigidbody* ignoreBody) {
    hit = RaycastHit{};
    if (!(radius > 0) || !std::isfinite(radius)) return false;
    btSphereShape shape(radius);
    auto hits =
        SweepAll(shape, origin, direction, maxDistance, layerMask, triggers, ignoreBody, "SphereCast");
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin(), radius, ray.direction(), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers) {
    if (!(radius > 0) || !std::isfinite(radius)) return {};
    btSphereShape shape(radius);
    return SweepAll(shape, origin, direction, maxDistance, layerMask, triggers, nullptr, "SphereCastAll");
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers) {
    return SphereCastAll(ray.origin(), radius, ray.direction(), maxDistance, layerMask, triggers);
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                          QueryTriggerInteraction triggers, const Rigidbody* ignoreBody) {
    hit = RaycastHit{};
    auto hits = CapsuleSweep(point1, point2, radius, direction, maxDistance, layerMask, triggers, ignoreBody);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, float maxDistance, int layerMask,
                          QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return CapsuleCast(point1, point2, radius, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                const Vector3& direction, float maxDistance, int layerMask,
                                                QueryTriggerInteraction triggers) {
    return CapsuleSweep(point1, point2, radius, direction, maxDistance, layerMask, triggers, nullptr);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    if (!IsFinite(position) || !(radius > 0) || !std::isfinite(radius)) return {};
    btSphereShape shape(radius);
    return OverlapShape(shape, btTransform(btQuaternion::getIdentity(), ToBt(position)), layerMask, triggers,
                        "OverlapSphere");
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
    return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& start, const Vector3& end, float radius,
                                               int layerMask, QueryTriggerInteraction triggers) {
    if (!IsFinite(start) || !IsFinite(end) || !(radius > 0) || !std::isfinite(radius)) return {};
    CapsulePose pose = CapsuleBetween(start, end);
    btCapsuleShape shape(radius, pose.cylinder);
    return OverlapShape(shape, ToBt(pose.center, pose.rotation), layerMask, triggers, "OverlapCapsule");
}

bool Physics::CheckCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask,
                           QueryTriggerInteraction triggers) {
    return !OverlapCapsule(start, end, radius, layerMask, triggers).empty();
}
