/*
 * Answers ray, sweep and overlap queries against the current PhysicsWorld and forwards its
 * settings. A query gets the world from World, checks its input, builds a QueryFilter and hands
 * Bullet a callback object. Much of the work happens while Bullet is still picking candidates:
 * stand-alone boxes, sweeps and overlaps are settled inside needsCollision or process, and a false
 * from needsCollision keeps Bullet's own narrow phase away. Hits are stored as fractions of the
 * path, so distances must be computed with the length that PrepareCast clamped. Callbacks hold the
 * filter by reference, so it must outlive them.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CastShape.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayBox.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriangleSweep.h"
#include "engine/services/Debug.h"

namespace {

// "Unlimited" rays stop here; far beyond any level and still precise in floats.
constexpr float kFarthest = 100000.0f;

// The conditions of one query. Consider judges a whole broadphase object and Accept a single
// collider; passing the first does not imply passing the second for each collider of a body.
struct QueryFilter {
    int mask = Physics::kDefaultRaycastLayers;
    bool hitTriggers = true;
    const Rigidbody* ignoreBody = nullptr;

    bool Accept(const Collider* c) const {
        if (!c) return false;
        // The & 31 keeps the shift within the 32 bits of the mask. With mask 5, layer 2 gives 5 >>
        // 2 = 1 and passes, while layer 1 gives 5 >> 1 = 2, whose lowest bit is 0, and fails.
        if (!((mask >> (c->gameObject()->layer() & 31)) & 1)) return false;
        if (!hitTriggers && c->isTrigger) return false;
        // Without an ignoreBody no body is compared. With one, a collider that has no body still
        // passes, since null differs from ignoreBody.
        return !ignoreBody || c->attachedRigidbody() != ignoreBody;
    }
    // Objects that cannot hold an accepted collider are skipped before any narrow phase.
    // The layer mask and trigger setting are applied here, so that a filtered-out collider
    // costs no narrow phase at all.
    bool Consider(const btCollisionObject* o) const {
        // The user index tells what the user pointer points to, so it must be checked before the
        // cast. Objects with neither tag are skipped.
        if (o->getUserIndex() == PhysicsWorld::kColliderObjectTag)
            return Accept(static_cast<const Collider*>(o->getUserPointer()));
        if (o->getUserIndex() != PhysicsWorld::kBodyObjectTag) return false;
        const auto* body = static_cast<const Rigidbody*>(o->getUserPointer());
        if (body == ignoreBody) return false;
        const auto& members = body->members();
        // One acceptable member is enough to let the body through, so callers must run Accept
        // again on the collider actually hit. A body without members is skipped.
        return std::any_of(members.begin(), members.end(), [this](const Collider* c) { return Accept(c); });
    }
};

// Gives the current world, made ready by PrepareQueries, or null after a warning that names the
// call. Getters that should stay quiet without an engine use PhysicsWorld::current() instead.
PhysicsWorld* World(const char* query) {
    PhysicsWorld* w = PhysicsWorld::current();
    if (!w)
        Debug::LogWarning(std::string("Physics.") + query + " called without a running engine");
    else
        w->PrepareQueries();
    return w;
}

// Settles UseGlobal once, at the start of the query, from the world's setting; otherwise triggers
// count just for Collide.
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
    // Infinity is a legal maxDistance, being the default, so that argument is tested for NaN
    // alone.
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance)) {
        Debug::LogWarning(std::string("Physics.") + query + ": ignored a query with non-finite values");
        return false;
    }
    dir = direction.normalized();
    // A zero direction or a length of zero or less is an ordinary miss and is not logged.
    if (dir.sqrMagnitude() == 0 || maxDistance <= 0) return false;
    // Changes the caller's variable, which then serves as the length for fractions: Infinity
    // becomes 100000, and a hit at fraction 0.0005 lies 50 units away.
    maxDistance = std::min(maxDistance, kFarthest);
    return true;
}

// Stand-alone boxes are tested exactly by our own ray-box routine; Bullet's is wrong on huge boxes.
bool IsExactBox(const btCollisionObject* o) {
    // Asks for the collider tag as well as the box shape, so a box that belongs to a body is left
    // to Bullet.
    return o->getUserIndex() == PhysicsWorld::kColliderObjectTag &&
           o->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE;
}

// Bullet reports a normal either in world space or in the object's own space. The latter is turned
// by the rotation alone, because a direction must not be shifted by the position.
btVector3 WorldNormal(const btCollisionObject* o, const btVector3& normal, bool normalInWorld) {
    return normalInWorld ? normal : o->getWorldTransform().getBasis() * normal;
}

// Keeps the nearest accepted hit of a ray. Hits arrive by two routes, exact boxes through
// needsCollision and other shapes through addSingleResult; both lower m_closestHitFraction, so
// each route cuts off what lies behind the other's hit.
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
        // The strict comparison lets the first of two equally near hits stand.
        if (RayHitsBoxObject(o, from_, to_, fraction, n) && fraction < m_closestHitFraction &&
            filter_.Accept(c)) {
            // Bullet declares needsCollision const, but the box hit has to be recorded here, since
            // Bullet will not call addSingleResult for it.
            auto* self = const_cast<ClosestRay*>(this);
            self->m_closestHitFraction = fraction;
            // Raycast reads the tag of this object after a hit, so it must be set together with
            // collider.
            self->m_collisionObject = o;
            self->collider = c;
            self->normal = n;
            self->triangle = -1;
        }
        // The box is already decided, hit or not; true would have Bullet test it a second time.
        return false;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // For a mesh this index is a triangle, for a compound the child shape. Simple shapes carry
        // no shape info and get -1.
        int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, part);
        // Returning the unchanged fraction leaves the ray at its current length, so a rejected
        // collider does not hide accepted ones behind it.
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
    // A reference, not a copy: the filter must live as long as the callback.
    const QueryFilter& filter_;
    btVector3 from_, to_;
};

// A hit before it becomes a RaycastHit. The fraction runs from 0 at the start of the path to 1 at
// its end, and triangle is -1 when there is no index.
struct Found {
    Collider* collider;
    float fraction;
    btVector3 normal;
    btVector3 point;
    int triangle;
};

// Gathers accepted hits along the whole ray in the order Bullet finds them; RaycastAll sorts them.
// Unlike ClosestRay it never lowers m_closestHitFraction.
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
        // Boxes are measured by the exact routine here too, and the hit point is found by going
        // the hit fraction of the way from from_ to to_.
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
        // Returning r.m_hitFraction instead would shorten the ray and lose hits farther on.
        // Nothing merges hits, so a collider can appear more than once.
        return m_closestHitFraction;
    }
    std::vector<Found> hits;

  private:
    const QueryFilter& filter_;
    btVector3 from_, to_;
};

// One collider of a broadphase object as a query sees it: its own object, or a child of its
// body's compound.
struct Part {
    Collider* collider;
    const btCollisionShape* shape;
    // Places the shape in the world; for a compound child this already includes the body's
    // transform.
    btTransform pose;
};

// Calls `visit` for each part of `o` that the filter accepts; the layer mask and trigger
// setting thus drop a collider before any narrow phase is run against it.
template <class Visit>
void ForEachAcceptedPart(const btCollisionObject* o, const QueryFilter& f, Visit&& visit) {
    const btCollisionShape* shape = o->getCollisionShape();
    // A body whose shape is not a compound is handled like a lone collider, as one part with index
    // -1.
    if (o->getUserIndex() != PhysicsWorld::kBodyObjectTag ||
        shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
        Collider* c = PhysicsWorld::ColliderOf(o, -1);
        if (f.Accept(c)) visit(Part{c, shape, o->getWorldTransform()});
        return;
    }
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    // The child index is also what ColliderOf takes to find the collider. In the pose, the child's
    // transform applies first and the object's second.
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        Collider* c = PhysicsWorld::ColliderOf(o, i);
        if (f.Accept(c))
            visit(
                Part{c, compound->getChildShape(i), o->getWorldTransform() * compound->getChildTransform(i)});
    }
}

// A cheap comparison of world-aligned boxes that spares distant parts the costly tests. A large
// compound may reach the query while most of its children lie far from it.
bool PartWithin(const Part& p, const btVector3& lo, const btVector3& hi) {
    btVector3 partLo, partHi;
    p.shape->getAabb(p.pose, partLo, partHi);
    return TestAabbAgainstAabb2(partLo, partHi, lo, hi);
}

// Notes whether a contact test found real contact.
class TouchCollector : public btCollisionWorld::ContactResultCallback {
  public:
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet can also report points whose surfaces are still slightly apart; these have a
        // positive distance and do not count.
        if (cp.getDistance() <= 0) touching = true;
        return 0;
    }
    bool touching = false;
};

// Whether the query shape, where it starts, touches the part: exactly for primitives, by Bullet's
// contact test for meshes, terrain and hulls.
bool StartsTouching(PhysicsWorld& w, CastShape& shape, const Part& p) {
    // An empty optional means that CastShape has no exact answer for this kind of shape, and
    // Bullet's contact test takes over.
    if (std::optional<bool> exact = shape.Touches(*p.shape, p.pose)) return *exact;
    // A compound child has no collision object of its own, so both sides get temporary ones
    // holding just a shape and a pose. They are never added to the world.
    btCollisionObject probe, target;
    probe.setCollisionShape(&shape.bulletShape());
    probe.setWorldTransform(shape.pose());
    target.setCollisionShape(const_cast<btCollisionShape*>(p.shape));
    target.setWorldTransform(p.pose);
    TouchCollector cb;
    w.bulletWorld().contactPairTest(&probe, &target, cb);
    return cb.touching;
}

// Also guards the cast to btConcaveShape in ShapeSweep::Sweep, which is valid for both of these
// Bullet types.
bool IsMeshOrTerrain(const btCollisionShape& shape) {
    return shape.getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE ||
           shape.getShapeType() == TERRAIN_SHAPE_PROXYTYPE;
}

// The nearest hit of a sweep against one convex part.
class PartSweep : public btCollisionWorld::ConvexResultCallback {
  public:
    // Starting from the limit instead of 1 makes the sweep discard hits beyond it.
    explicit PartSweep(btScalar limit) { m_closestHitFraction = limit; }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        // A hit exactly at the limit still counts, and a later hit at the same fraction replaces
        // the earlier one.
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        normal = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorld);
        point = r.m_hitPointLocal;
        triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        hit = true;
        return r.m_hitFraction;
    }
    bool hit = false;
    btVector3 normal, point;
    int triangle = -1;
};

// Sweeps the shape against every accepted part along the broadphase's candidates. Parts the shape
// touches where it starts are left out before any sweep, which keeps Bullet's penetration solver
// out of the query. With `nearestOnly` each part's sweep stops at the nearest hit found so far.
class ShapeSweep : public btCollisionWorld::ConvexResultCallback {
  public:
    ShapeSweep(PhysicsWorld& w, CastShape& shape, const QueryFilter& f, const btTransform& to,
               bool nearestOnly)
        : world_(w),
          shape_(shape),
          filter_(f),
          to_(to),
          travel_(to.getOrigin() - shape.pose().getOrigin()),
          nearestOnly_(nearestOnly) {
        // The bounds cover the shape over its whole travel, so a part outside them cannot be
        // reached.
        shape.SweptBounds(travel_, lo_, hi_);
    }
    // Does the complete test of an object here and then answers false, so Bullet serves just to
    // list candidates. The const_cast is needed because Sweep records hits from within a const
    // method.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (filter_.Consider(o))
            ForEachAcceptedPart(o, filter_,
                                [&](const Part& p) { const_cast<ShapeSweep*>(this)->Sweep(o, p); });
        return false;
    }
    // The base class demands this method, but needsCollision refuses each object, so no result
    // reaches it.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override { return 1; }
    std::vector<Found> hits;

  private:
    // Tests one part, cheapest check first. The touching test must come before any sweep, because
    // a part overlapped at the start has to give no hit at all.
    void Sweep(btCollisionObject* o, const Part& p) {
        if (!PartWithin(p, lo_, hi_) || StartsTouching(world_, shape_, p)) return;
        // After a hit at 0.25, a nearestOnly query sweeps the next part just up to 0.25; a query
        // for all hits keeps using the full path, 1.
        const btScalar limit = nearestOnly_ ? nearest_ : btScalar(1);
        // Meshes and terrain are swept triangle by triangle, which also yields the triangle index;
        // the branches for other shapes start from a single convex part.
        if (IsMeshOrTerrain(*p.shape)) {
            TriangleSweep cb(shape_, to_, p.pose, p.shape->getMargin(), limit);
            cb.Run(static_cast<const btConcaveShape&>(*p.shape));
            if (cb.hit)
                Keep({p.collider, static_cast<float>(cb.m_hitFraction), cb.normal, cb.point, cb.triangle});
            return;
        }
        CastShape::Contact contact;
        // Hit and Miss are final answers from our own routine. Undecided leaves the switch and
        // goes on to Bullet's sweep below.
        switch (shape_.SweepPart(*p.shape, p.pose, travel_, limit, contact)) {
            case CastShape::Sweep::Hit:
                Keep({p.collider, static_cast<float>(contact.fraction), contact.normal, contact.point, -1});
                return;
            case CastShape::Sweep::Miss:
                return;
            case CastShape::Sweep::Undecided:
                break;  // Bullet decides
        }
        PartSweep cb(limit);
        // Passing the part's own shape and pose makes Bullet sweep this one part, although o may
        // be a body with many.
        btCollisionWorld::objectQuerySingle(&shape_.bulletShape(), shape_.pose(), to_, o, p.shape, p.pose, cb,
                                            0);
        if (cb.hit)
            Keep({p.collider, static_cast<float>(cb.m_closestHitFraction), cb.normal, cb.point, cb.triangle});
    }
    // Records a hit and tightens the limit for the parts that follow. Without nearestOnly the
    // limit is updated too, but Sweep does not read it.
    void Keep(const Found& hit) {
        hits.push_back(hit);
        nearest_ = std::min(nearest_, static_cast<btScalar>(hit.fraction));
    }

    PhysicsWorld& world_;
    CastShape& shape_;
    const QueryFilter& filter_;
    btTransform to_;
    btVector3 travel_;
    bool nearestOnly_;
    btScalar nearest_ = 1;
    btVector3 lo_, hi_;
};

// The length must be the clamped one the fractions were measured against: fraction 0.25 of 40
// units gives distance 10.
RaycastHit ToHit(const Found& f, float length) {
    RaycastHit hit;
    hit.collider = f.collider;
    hit.distance = f.fraction * length;
    hit.point = FromBt(f.point);
    hit.normal = FromBt(f.normal).normalized();
    // Only a static mesh or terrain reports its triangle; looking up the body is left to those.
    hit.triangleIndex = f.triangle < 0 || (f.collider && f.collider->attachedRigidbody()) ? -1 : f.triangle;
    return hit;
}

// Hits of the shape along `direction`, nearest first; only the nearest with `nearestOnly`.
std::vector<RaycastHit> SweepShape(CastShape& shape, const Vector3& direction, float maxDistance, int mask,
                                   QueryTriggerInteraction triggers, const Rigidbody* ignoreBody,
                                   bool nearestOnly, const char* query) {
    std::vector<RaycastHit> out;
    PhysicsWorld* w = World(query);
    Vector3 dir;
    if (!w || !PrepareCast(FromBt(shape.pose().getOrigin()), direction, maxDistance, dir, query)) return out;
    QueryFilter f = MakeFilter(*w, mask, triggers, ignoreBody);
    // Both ends share one rotation, so the shape slides along without turning.
    btTransform to(shape.pose().getRotation(), shape.pose().getOrigin() + ToBt(dir * maxDistance));
    ShapeSweep cb(*w, shape, f, to, nearestOnly);
    // The hits collect in cb.hits while this call runs; Bullet's own closest-hit result stays
    // unused.
    w->bulletWorld().convexSweepTest(&shape.bulletShape(), shape.pose(), to, cb, 0.0f);
    std::sort(cb.hits.begin(), cb.hits.end(),
              [](const Found& a, const Found& b) { return a.fraction < b.fraction; });
    // Even a nearestOnly sweep may hold several hits, since nearer ones can turn up later. Hits at
    // 0.6 and then 0.3 are both kept, sorted to 0.3 and 0.6, and cut down to 0.3.
    if (nearestOnly && !cb.hits.empty()) cb.hits.resize(1);
    for (const Found& h : cb.hits) out.push_back(ToHit(h, maxDistance));
    return out;
}

// NaN fails the first comparison and infinity the second.
bool ValidRadius(float radius) {
    return radius > 0 && std::isfinite(radius);
}

// A capsule query between two points; invalid ones warn like any other bad cast and give nothing.
std::optional<CastShape> CapsuleOf(const Vector3& p1, const Vector3& p2, float radius) {
    if (!IsFinite(p1) || !IsFinite(p2) || !ValidRadius(radius)) return std::nullopt;
    return CastShape::Capsule(p1, p2, radius);
}

// Collects the colliders a resting shape touches. The constructor takes the shape's bounds, Query
// runs the broadphase with them, and process tests the candidates.
class OverlapCollector : public btBroadphaseAabbCallback {
  public:
    OverlapCollector(PhysicsWorld& w, CastShape& shape, const QueryFilter& f)
        : world_(w), shape_(shape), filter_(f) {
        shape.Bounds(lo_, hi_);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // True tells the broadphase to carry on, so a skipped object does not end the search.
        if (!filter_.Consider(o)) return true;
        ForEachAcceptedPart(o, filter_, [&](const Part& p) {
            // The box test comes first because StartsTouching may need a full Bullet contact test.
            if (PartWithin(p, lo_, hi_) && StartsTouching(world_, shape_, p)) found.push_back(p.collider);
        });
        return true;
    }
    void Query() { world_.bulletWorld().getBroadphase()->aabbTest(lo_, hi_, *this); }
    std::vector<Collider*> found;

  private:
    PhysicsWorld& world_;
    CastShape& shape_;
    const QueryFilter& filter_;
    btVector3 lo_, hi_;
};

std::vector<Collider*> OverlapShape(CastShape& shape, int mask, QueryTriggerInteraction triggers,
                                    const char* query) {
    PhysicsWorld* w = World(query);
    if (!w) return {};
    QueryFilter f = MakeFilter(*w, mask, triggers);
    OverlapCollector cb(*w, shape, f);
    cb.Query();
    std::vector<Collider*>& out = cb.found;
    // Sorting gives a result order that does not depend on the broadphase. It also has to precede
    // std::unique, which removes just neighbouring repeats.
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->creationOrder() < b->creationOrder(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    // out is a reference to a member of cb, so without std::move the vector would be copied.
    return std::move(out);
}

}  // namespace

// Null for an empty hit, as a failed query leaves behind.
Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

// Reading works without an engine and without a warning: the fallback is the usual 9.81 downwards.
Vector3 Physics::gravity() {
    PhysicsWorld* w = PhysicsWorld::current();
    return w ? w->gravity() : Vector3(0, -9.81f, 0);
}
// With no world the value is dropped after a warning, not stored for a later engine.
void Physics::SetGravity(const Vector3& g) {
    if (PhysicsWorld* w = World("gravity")) w->SetGravity(g);
}
bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = PhysicsWorld::current();
    // True without a world, matching the documented default.
    return !w || w->queriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* w = World("queriesHitTriggers")) w->SetQueriesHitTriggers(hit);
}
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* w = World("IgnoreLayerCollision")) w->IgnoreLayerCollision(layer1, layer2, ignore);
}
// With no world no pair is ignored, so the answer is false.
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

// The other single-hit ray and line queries end up here. ClosestRay finds the hit, and its
// fraction is turned into distance and point.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers, const Rigidbody* ignoreBody) {
    // Cleared before any check, so a false result never leaves an older hit in the caller's
    // variable.
    hit = RaycastHit{};
    PhysicsWorld* w = World("Raycast");
    Vector3 dir;
    if (!w || !PrepareCast(origin, direction, maxDistance, dir, "Raycast")) return false;
    QueryFilter f = MakeFilter(*w, layerMask, triggers, ignoreBody);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    ClosestRay cb(f, from, to);
    w->bulletWorld().rayTest(from, to, cb);
    // The collider is set just for accepted hits, so null means that nothing in the way passed the
    // filter.
    if (!cb.collider) return false;
    hit.collider = cb.collider;
    // maxDistance was clamped by PrepareCast: with 50 units and a fraction of 0.2 the distance is
    // 10, and the point is computed from that.
    hit.distance = cb.m_closestHitFraction * maxDistance;
    hit.point = origin + dir * hit.distance;
    hit.normal = FromBt(cb.normal).normalized();
    // On a body the index may name a compound child rather than a triangle, so it is passed on for
    // stand-alone colliders alone.
    hit.triangleIndex =
        cb.m_collisionObject->getUserIndex() == PhysicsWorld::kColliderObjectTag ? cb.triangle : -1;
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
    // Stable, so hits at the same distance keep the order in which they were found.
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
    // Raycast normalises d itself, so its length goes in as the distance: from (0,0,0) to (3,0,4)
    // that is 5. Equal points give length 0 and therefore no hit.
    return Raycast(start, d, hit, d.magnitude(), layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers,
                         const Rigidbody* ignoreBody) {
    hit = RaycastHit{};
    if (!ValidRadius(radius)) return false;
    CastShape shape = CastShape::Sphere(origin, radius);
    // The origin needs no check here, as PrepareCast tests the shape's position. With nearestOnly
    // set, the list holds one hit at most.
    auto hits =
        SweepShape(shape, direction, maxDistance, layerMask, triggers, ignoreBody, true, "SphereCast");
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
    if (!ValidRadius(radius)) return {};
    CastShape shape = CastShape::Sphere(origin, radius);
    // nullptr and false mean that no body is ignored and that hits along the whole path are kept.
    return SweepShape(shape, direction, maxDistance, layerMask, triggers, nullptr, false, "SphereCastAll");
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers) {
    return SphereCastAll(ray.origin(), radius, ray.direction(), maxDistance, layerMask, triggers);
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                          QueryTriggerInteraction triggers, const Rigidbody* ignoreBody) {
    hit = RaycastHit{};
    // Both end points must be checked before the shape is built, since PrepareCast later sees just
    // its position.
    std::optional<CastShape> shape = CapsuleOf(point1, point2, radius);
    if (!shape) return false;
    auto hits =
        SweepShape(*shape, direction, maxDistance, layerMask, triggers, ignoreBody, true, "CapsuleCast");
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
    std::optional<CastShape> shape = CapsuleOf(point1, point2, radius);
    if (!shape) return {};
    return SweepShape(*shape, direction, maxDistance, layerMask, triggers, nullptr, false, "CapsuleCastAll");
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    // Overlaps have no direction and do not pass through PrepareCast, so the position is checked
    // here.
    if (!IsFinite(position) || !ValidRadius(radius)) return {};
    CastShape shape = CastShape::Sphere(position, radius);
    return OverlapShape(shape, layerMask, triggers, "OverlapSphere");
}

bool Physics::CheckSphere(const Vector3& position, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
    // Costs as much as the full overlap query, because the search does not stop at the first
    // collider.
    return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& start, const Vector3& end, float radius,
                                               int layerMask, QueryTriggerInteraction triggers) {
    std::optional<CastShape> shape = CapsuleOf(start, end, radius);
    if (!shape) return {};
    // Start and end are the two points handed to CastShape::Capsule, the same as for a capsule
    // cast.
    return OverlapShape(*shape, layerMask, triggers, "OverlapCapsule");
}

bool Physics::CheckCapsule(const Vector3& start, const Vector3& end, float radius, int layerMask,
                           QueryTriggerInteraction triggers) {
    return !OverlapCapsule(start, end, radius, layerMask, triggers).empty();
}
