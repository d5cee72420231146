/*
 * Runs one Bullet world for the engine's colliders, bodies, joints and wheels, and turns its
 * contacts into component callbacks. FixedStep copies transforms and settings that changed into
 * Bullet, steps it, writes the poses of dynamic bodies back, then compares this step's touching
 * pairs with the last step's to send enter, stay and exit events. A collider is held either as an
 * own Bullet object or as one child of its body's compound, and a tag with a user pointer leads
 * back from Bullet to the component. Changes are found by comparing stored versions and values, so
 * a transform written without a version change would go unseen.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/scene/ContentReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyEpoch.h"
#include "engine/core/TypeInfo.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelSet.h"
#include "engine/services/Debug.h"

REGISTER_ENGINE_MODULE(PhysicsWorld, 100);

namespace {

// These tags go into Bullet's user index and tell which type the untyped user pointer has: a
// Collider for the first, a Rigidbody for the second. Every cast of a user pointer here relies on
// the tag being tested first.
constexpr int kColliderObject = PhysicsWorld::kColliderObjectTag;
constexpr int kBodyObject = PhysicsWorld::kBodyObjectTag;
// Contacts closer than this count as touching for events.
constexpr float kTouchDistance = 0.01f;

// A compound whose revision we can bump, so that Bullet's cached child
// algorithms are rebuilt when we swap a body's shape in place.
class BodyCompound : public btCompoundShape {
  public:
    // The arguments turn on Bullet's bounds tree over the children and reserve room for one child.
    BodyCompound() : btCompoundShape(true, 1) {}
    void SetRevision(int revision) { m_updateRevision = revision; }
};

// Gives each rebuilt compound a number of its own. Bullet's own count starts alike in every
// compound and grows with each added child, so two fresh compounds with equally many children
// would look unchanged to a cached algorithm, which would then keep using the children of the old
// one.
int NextCompoundRevision() {
    static int revision = 1000;
    return ++revision;
}

// Puts the smaller number in the high half, so both orders give one key: (7, 3) and (3, 7) both
// become 3 * 2^32 + 7. Sorting by this key therefore sorts by the collider registered first, then
// by the other.
uint64_t PairKey(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (uint64_t{a} << 32) | b;
}

// Instance ids are signed, so each is cast to 32 unsigned bits before it is widened. Otherwise an
// id such as -1 in the low half would be sign-extended and overwrite the high half.
uint64_t IdPairKey(int a, int b) {
    if (a > b) std::swap(a, b);
    return (uint64_t{static_cast<uint32_t>(a)} << 32) | static_cast<uint32_t>(b);
}

const PhysicMaterial* MaterialOf(const Collider* c) {
    return c ? c->material.get() : nullptr;
}

// Writes the friction and bounce for one contact point. A missing collider or material counts as
// friction 0.6, bounce 0 and averaging, so plain colliders still grip. Friction has no upper
// limit, but bounce is held to 0..1, since a value above 1 would add energy with each hit.
void CombineMaterials(btManifoldPoint& cp, const Collider* a, const Collider* b) {
    static const PhysicMaterial* none = nullptr;
    const PhysicMaterial* ma = a ? MaterialOf(a) : none;
    const PhysicMaterial* mb = b ? MaterialOf(b) : none;
    float fa = ma ? ma->dynamicFriction : 0.6f, fb = mb ? mb->dynamicFriction : 0.6f;
    float ba = ma ? ma->bounciness : 0.0f, bb = mb ? mb->bounciness : 0.0f;
    auto fca = ma ? ma->frictionCombine : PhysicMaterialCombine::Average;
    auto fcb = mb ? mb->frictionCombine : PhysicMaterialCombine::Average;
    auto bca = ma ? ma->bounceCombine : PhysicMaterialCombine::Average;
    auto bcb = mb ? mb->bounceCombine : PhysicMaterialCombine::Average;
    cp.m_combinedFriction = std::max(0.0f, PhysicMaterial::Combine(fa, fb, fca, fcb));
    cp.m_combinedRestitution = std::clamp(PhysicMaterial::Combine(ba, bb, bca, bcb), 0.0f, 1.0f);
}

// Bullet calls this when a new point enters a manifold and one of the objects has the custom
// material flag, which CreateOwnObject and ApplyBodyFlags set. Points that live on into later
// steps are handled by UpdateMaterials instead.
bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                    const btCollisionObjectWrapper* w1, int, int index1) {
    CombineMaterials(cp, PhysicsWorld::ColliderOf(w0->getCollisionObject(), index0),
                     PhysicsWorld::ColliderOf(w1->getCollisionObject(), index1));
    return true;
}

// The no-response flag is set in CreateOwnObject for trigger colliders. Triggers never join a
// compound, so a body's object does not carry it and the flag speaks for the whole object.
bool IsTriggerObject(const btCollisionObject* o) {
    return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// Collider list behind a Bullet object: one for own objects, the members of a body's compound.
void CollidersBehind(const btCollisionObject* o, const Collider*& single,
                     const std::vector<Collider*>*& list) {
    // At most one of the two results is set. Both stay null for an object with another tag, so a
    // caller must know that the object is tagged before it follows the list.
    single = nullptr;
    list = nullptr;
    if (o->getUserIndex() == kColliderObject)
        single = static_cast<const Collider*>(o->getUserPointer());
    else if (o->getUserIndex() == kBodyObject)
        list = &static_cast<const Rigidbody*>(o->getUserPointer())->members();
}

// One bit per callback, placed at the callback's own enum value, so a single AND against a type's
// hook mask answers for all three.
constexpr uint32_t kTriggerHooks = (1u << static_cast<unsigned>(PhysicsHook::OnTriggerEnter)) |
                                   (1u << static_cast<unsigned>(PhysicsHook::OnTriggerStay)) |
                                   (1u << static_cast<unsigned>(PhysicsHook::OnTriggerExit));

bool ListensForTriggers(const GameObject* go) {
    for (const Component* c : go->components())
        if (c->type().physicsHooks & kTriggerHooks) return true;
    return false;
}

// The trigger events of a collider go to its own object and to its body's object (see Deliver).
bool TriggerHeardAt(const PhysicsWorld& world, const Collider& c) {
    // The collider's own object is asked first; the body's object is scanned only if it is a
    // different one, since scanning the same components twice would give the same answer.
    if (ListensForTriggers(c.gameObject())) return true;
    const Rigidbody* b = world.AttachedBody(c);
    return b && b->gameObject() != c.gameObject() && ListensForTriggers(b->gameObject());
}

bool TriggerHeardAt(const PhysicsWorld& world, const btCollisionObject* o) {
    if (o->getUserIndex() == kColliderObject)
        return TriggerHeardAt(world, *static_cast<const Collider*>(o->getUserPointer()));
    // An object that is neither collider nor body counts as heard, so its pair is never dropped
    // for want of a listener.
    if (o->getUserIndex() != kBodyObject) return true;
    for (const Collider* m : static_cast<const Rigidbody*>(o->getUserPointer())->members())
        if (TriggerHeardAt(world, *m)) return true;
    return false;
}

// One box of a trigger pair's object: a trigger's own box, or a box of a body's compound.
struct PairBox {
    // The child index is later handed to ColliderOf, so it must be the box's place in the
    // compound; a lone box uses 0. The pose is in world space and the half extents include
    // Bullet's margin.
    int child;
    btTransform pose;
    btVector3 half;
};

// The boxes an object is made of, or none when any of its shapes is something else.
bool BoxesOf(const btCollisionObject* o, std::vector<PairBox>& out) {
    // On a false result the list may already hold some boxes and must not be used. A compound
    // inside a compound also gives false, because only direct children are looked at.
    out.clear();
    const btCollisionShape* shape = o->getCollisionShape();
    const btTransform& pose = o->getWorldTransform();
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        // Bullet shrinks a box by its margin internally, so the extents are read with the margin
        // added back to get the full size.
        out.push_back({0, pose, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin()});
        return true;
    }
    if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return false;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        const btCollisionShape* child = compound->getChildShape(i);
        if (child->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
        out.push_back({i, pose * compound->getChildTransform(i),
                       static_cast<const btBoxShape*>(child)->getHalfExtentsWithMargin()});
    }
    return !out.empty();
}

// Whether two boxes overlap or touch: separating-axis test over the boxes' own axes and their nine
// cross products.
bool BoxesOverlap(const PairBox& a, const PairBox& b) {
    // Keeps the cross products of nearly parallel axes from passing for separating axes.
    constexpr btScalar kParallel = 1e-6f;
    // Entry r[i][j] is the cosine between axis i of a and axis j of b, and t is the offset between
    // the centres seen in a's frame. With both in a's frame, the projections below need no further
    // rotation.
    const btMatrix3x3 r = a.pose.getBasis().transposeTimes(b.pose.getBasis());
    const btVector3 t = (b.pose.getOrigin() - a.pose.getOrigin()) * a.pose.getBasis();
    btScalar absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) absR[i][j] = btFabs(r[i][j]) + kParallel;
    // Face axes of a: the boxes are apart if the centre distance along an axis exceeds the sum of
    // both reaches. For two aligned cubes with half size 0.5 the sum is about 1.0, so centres 0.9
    // apart pass this axis and centres 1.1 apart end the test.
    for (int i = 0; i < 3; ++i) {
        const btScalar rb = b.half[0] * absR[i][0] + b.half[1] * absR[i][1] + b.half[2] * absR[i][2];
        if (btFabs(t[i]) > a.half[i] + rb) return false;
    }
    // The same test along the face axes of b. The offset is projected onto axis j of b through
    // column j of r, and now b's reach is its plain half extent.
    for (int j = 0; j < 3; ++j) {
        const btScalar ra = a.half[0] * absR[0][j] + a.half[1] * absR[1][j] + a.half[2] * absR[2][j];
        if (btFabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + b.half[j]) return false;
    }
    // Edge against edge: the axis is the cross product of axis i of a and axis j of b. It is
    // perpendicular to both, so the half extents a.half[i] and b.half[j] add nothing and only the
    // other two of each box appear.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const btScalar ra = a.half[i1] * absR[i2][j] + a.half[i2] * absR[i1][j];
            const btScalar rb = b.half[j1] * absR[i][j2] + b.half[j2] * absR[i][j1];
            if (btFabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

// Bullet works out a full contact manifold for every overlapping pair on every step. A trigger pair
// only ever gives events, and a car's own trigger boxes lie against its body and the road all the time
// with no one on either side listening: such a pair is left out of the step (and its manifold freed),
// so that it costs nothing until a listener joins one of its objects. A trigger pair that is heard and
// made of boxes only needs to know which of its boxes overlap, which is far cheaper than the manifold
// Bullet would build: the dispatcher tests them itself and lists the overlapping boxes for the step.
class PairDispatcher : public btCollisionDispatcher {
  public:
    // Two boxes of a heard trigger pair that overlap in this step.
    struct BoxTouch {
        // These are borrowed pointers into objects owned by the components. CollectPairs reads
        // them straight after the step, before any callback could remove an object.
        const btCollisionObject* o0;
        int child0;
        const btCollisionObject* o1;
        int child1;
    };

    PairDispatcher(btCollisionConfiguration* config, const PhysicsWorld& world)
        : btCollisionDispatcher(config), world_(world) {
        // Bullet takes a plain function here and passes the dispatcher to it, so the callback is
        // static and casts that argument back to this class.
        setNearCallback(&NearCallback);
    }

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override {
        // The list must start empty on each pass, or boxes that have parted would still be
        // reported. FixedStep makes Bullet run one pass per step, so after it the list describes
        // exactly that step.
        touches_.clear();
        btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
    }

    const std::vector<BoxTouch>& touches() const { return touches_; }

  private:
    // Sorts a pair into one of three ways. Solid pairs go to Bullet's usual contact code. Heard
    // trigger pairs go through the box test, or to Bullet when a shape is not a box. Unheard
    // trigger pairs, and those the box test has dealt with, keep no Bullet algorithm.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info) {
        auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        auto& self = static_cast<PairDispatcher&>(dispatcher);
        if (!IsTriggerObject(o0) && !IsTriggerObject(o1)) {
            btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
            return;
        }
        const bool heard = TriggerHeardAt(self.world_, o0) || TriggerHeardAt(self.world_, o1);
        if (heard && !self.TestBoxes(o0, o1)) {
            btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
            return;
        }
        // The algorithm lives in the dispatcher's pool, so its destructor is called by hand before
        // the memory is returned. This also releases its manifold; a leftover one would let
        // CollectPairs count old contacts beside the box touches. The cleared pointer lets Bullet
        // create a new algorithm if the pair needs one later.
        if (pair.m_algorithm) {
            pair.m_algorithm->~btCollisionAlgorithm();
            dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
    }

    // Lists the overlapping boxes of a pair made of boxes only; false for any other pair.
    bool TestBoxes(const btCollisionObject* o0, const btCollisionObject* o1) {
        if (!BoxesOf(o0, boxes0_) || !BoxesOf(o1, boxes1_)) return false;
        // Bullet's own near callback makes the same check first. The result is still true, because
        // the pair has been decided: it is made of boxes and has no touches. Triggers are kept
        // awake, so a sleeping body inside one still passes.
        if (!needsCollision(o0, o1)) return true;
        for (const PairBox& a : boxes0_)
            for (const PairBox& b : boxes1_)
                if (BoxesOverlap(a, b)) touches_.push_back({o0, a.child, o1, b.child});
        return true;
    }

    const PhysicsWorld& world_;
    std::vector<BoxTouch> touches_;
    std::vector<PairBox> boxes0_, boxes1_;  // kept to spare an allocation per pair
};

// Finds the body an object moves with. A trigger always has its own object, so for it the body
// comes from the hierarchy rather than from the tag.
const Rigidbody* OwnerBody(const PhysicsWorld& world, const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject) return static_cast<const Rigidbody*>(o->getUserPointer());
    if (o->getUserIndex() == kColliderObject)
        return world.AttachedBody(*static_cast<const Collider*>(o->getUserPointer()));
    return nullptr;
}

// Broadphase filter: layer matrix, ignored pairs, no pairs inside one body and
// none between two solid objects that cannot move.
class PairFilter : public btOverlapFilterCallback {
  public:
    // Keeps a reference to the world and reads its layer and ignore rules at each question, so the
    // filter itself has nothing to update. Bullet asks it when a pair forms; pairs that already
    // exist are asked again through RefilterPairs.
    explicit PairFilter(const PhysicsWorld& world) : world_(world) {}

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (o0->getUserIndex() == 0 || o1->getUserIndex() == 0)
            return (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) &&
                   (p1->m_collisionFilterGroup & p0->m_collisionFilterMask);
        return Interact(o0, o1);
    }

    bool Interact(const btCollisionObject* o0, const btCollisionObject* o1) const {
        bool trig0 = IsTriggerObject(o0), trig1 = IsTriggerObject(o1);
        // Triggers must be excluded from this test: they are flagged kinematic themselves, so
        // without it a trigger would never meet static geometry or a kinematic body.
        if (!trig0 && !trig1 && o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject())
            return false;
        const Rigidbody* b0 = OwnerBody(world_, o0);
        // Keeps a body's triggers from meeting its own solid parts. The null check matters because
        // two objects without a body would otherwise compare equal and be dropped.
        if (b0 && b0 == OwnerBody(world_, o1)) return false;
        const Collider *s0, *s1;
        const std::vector<Collider*>*l0, *l1;
        CollidersBehind(o0, s0, l0);
        CollidersBehind(o1, s1, l1);
        // Colliders of one object never meet each other.
        if (s0 && s1 && s0->gameObject() == s1->gameObject()) return false;
        // A Bullet pair covers whole objects, so one allowed pair of colliders is enough to keep
        // it. AddRawContact asks ShouldCollide again for the two colliders of each contact before
        // it becomes an event.
        auto anyWith = [&](const Collider* c, const Collider* single, const std::vector<Collider*>* list) {
            if (single) return world_.ShouldCollide(*c, *single);
            for (const Collider* m : *list)
                if (world_.ShouldCollide(*c, *m)) return true;
            return false;
        };
        if (s0) return anyWith(s0, s1, l1);
        for (const Collider* m : *l0)
            if (anyWith(m, s1, l1)) return true;
        return false;
    }

  private:
    const PhysicsWorld& world_;
};

// Static and kinematic objects move only when PhysicsWorld places them, and it refreshes their bounds
// as it does; Bullet moves only the dynamic bodies, so only theirs need refreshing in the step. The
// city's thousands of trigger points and kinematic parts would otherwise be refreshed every step.
class DynamicsWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            // A sleeping body does not move, so the bounds from its last update still hold.
            if (!body->isStaticOrKinematicObject() && body->isActive()) updateSingleAabb(body);
        }
    }
};

btTransform PoseOf(const Transform* t) {
    return ToBt(t->position(), t->rotation());
}

// Counts the ancestors: 0 for a root, 1 for its child. WriteBackBodies sorts by it.
int Depth(const Transform* t) {
    int d = 0;
    for (t = t->parent(); t; t = t->parent()) ++d;
    return d;
}

}  // namespace

// The world borrows the dispatcher, broadphase, solver and configuration, so these are made first
// and must outlive it. The dispatcher and the filter receive this object before it is fully built,
// which works because their constructors just store the reference.
PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<PairDispatcher>(config_.get(), *this);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ =
        std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    filter_ = std::make_unique<PairFilter>(*this);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(ToBt(gravity_));
    // This is a global of Bullet, shared by every world in the process. The function holds no
    // state and finds the colliders through the objects it is given, so setting it again changes
    // nothing.
    gContactAddedCallback = &OnContactAdded;
    // Bit b of entry a says whether layers a and b collide; with every bit set, all layers start
    // out colliding.
    for (uint32_t& m : layerMasks_) m = ~0u;
}

PhysicsWorld::~PhysicsWorld() {
    // Joints go first because their constraints refer to bodies. The collision objects belong to
    // the components, so they are taken out of the world here and not deleted.
    for (Joint* j : joints_) j->Release(*this);
    for (Collider* c : colliders_)
        if (c->object_) world_->removeCollisionObject(c->object_.get());
    for (Rigidbody* b : bodies_)
        if (b->inWorld_) world_->removeRigidBody(b->body_.get());
}

PhysicsWorld* PhysicsWorld::current() {
    Engine* e = Engine::current();
    return e ? e->GetModule<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    if (!IsFinite(g)) {
        Debug::LogWarning("Physics.gravity: ignored a non-finite value");
        return;
    }
    gravity_ = g;
    world_->setGravity(ToBt(g));
    // Bullet keeps gravity per body, and the call above reaches only awake ones and also those
    // with useGravity off. Each body is therefore set by hand, and woken so that one at rest
    // reacts to the new direction.
    for (Rigidbody* b : bodies_)
        if (b->body_) {
            b->body_->setGravity(b->useGravity ? ToBt(g) : btVector3(0, 0, 0));
            b->body_->activate();
        }
}

// ---- filtering ----

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogWarning("Physics.IgnoreLayerCollision: layers must be 0..31");
        return;
    }
    // The relation is kept in both masks so that either order of layers gives the same answer:
    // ignoring 2 and 5 clears bit 5 in mask 2 and bit 2 in mask 5. Pairs Bullet already holds are
    // dropped at the next FixedStep through filtersChanged_.
    uint32_t bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        layerMasks_[a] &= ~bitB;
        layerMasks_[b] &= ~bitA;
    } else {
        layerMasks_[a] |= bitB;
        layerMasks_[b] |= bitA;
    }
    filtersChanged_ = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !LayersCollide(a, b);
}

void PhysicsWorld::IgnoreCollision(const Collider* a, const Collider* b, bool ignore) {
    if (!a || !b) {
        Debug::LogWarning("Physics.IgnoreCollision: both colliders are needed");
        return;
    }
    // The key uses instance ids and not registration numbers, because a collider gets a new
    // registration number each time it is added. An ignored pair thus stays ignored when a
    // collider leaves the world and returns.
    uint64_t key = IdPairKey(a->GetInstanceID(), b->GetInstanceID());
    if (ignore)
        ignoredPairs_.insert(key);
    else
        ignoredPairs_.erase(key);
    filtersChanged_ = true;
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
    return a && b && ignoredPairs_.count(IdPairKey(a->GetInstanceID(), b->GetInstanceID())) > 0;
}

// The one rule for whether two colliders may meet, used by the broadphase filter and by the
// events. The layer test comes first because it is a bit test, and the empty check spares the hash
// lookup when no pair is ignored.
bool PhysicsWorld::ShouldCollide(const Collider& a, const Collider& b) const {
    if (!LayersCollide(a.gameObject()->layer(), b.gameObject()->layer())) return false;
    return ignoredPairs_.empty() || !ignoredPairs_.count(IdPairKey(a.GetInstanceID(), b.GetInstanceID()));
}

// Remembers the body found for a collider, null included, for as long as HierarchyEpoch returns
// the same number, so that the parents are not searched for each pair and event. Entries are keyed
// by address, which is why RemoveCollider must erase them: a later collider could be created at
// the same address.
Rigidbody* PhysicsWorld::AttachedBody(const Collider& c) const {
    const uint64_t epoch = HierarchyEpoch();
    auto [it, fresh] = attachedBodies_.try_emplace(&c, KnownBody{epoch, nullptr});
    if (fresh || it->second.epoch != epoch) it->second = {epoch, c.attachedRigidbody()};
    return it->second.body;
}

// The child index works as an index into members because RebuildCompound adds the children in that
// order. Changing one order without the other would credit contacts to the wrong collider.
Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    const auto& members = static_cast<const Rigidbody*>(object->getUserPointer())->members();
    if (childIndex >= 0 && childIndex < static_cast<int>(members.size())) return members[childIndex];
    // A body with a single convex collider may use that shape directly, and Bullet then reports no
    // child index. With one member the answer is still clear; with several it is null, and
    // AddRawContact drops the contact.
    return members.size() == 1 ? members[0] : nullptr;
}

std::vector<Collider*> PhysicsWorld::CollidersInCreationOrder() const {
    std::vector<Collider*> out = colliders_;
    std::stable_sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) {
        return a->creationOrder() < b->creationOrder();
    });
    return out;
}

// Asks the filter again about pairs that exist already, since Bullet consults it only when a pair
// is added. Returning true from processOverlap removes the pair and, through the dispatcher, its
// contacts. Pairs are only taken out here.
void PhysicsWorld::RefilterPairs() {
    struct Remover : btOverlapCallback {
        const PairFilter* filter;
        bool processOverlap(btBroadphasePair& pair) override {
            auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
            auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
            if (o0->getUserIndex() == 0 || o1->getUserIndex() == 0) return false;
            return !filter->Interact(o0, o1);
        }
    } remover;
    remover.filter = static_cast<const PairFilter*>(filter_.get());
    world_->getPairCache()->processAllOverlappingPairs(&remover, dispatcher_.get());
    filtersChanged_ = false;
}

// ---- registration ----

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.registered_) return;
    c.registered_ = true;
    c.world_ = this;
    // A fresh number on every registration. It orders pairs and events, and it lets StillReported
    // notice a collider that left and came back between two steps.
    c.registration_ = nextRegistration_++;
    // This value marks the collider as never synced, so that SyncCollider takes it as moved, reads
    // its scale and looks for its body. The transform pointer is stored before the collider joins
    // the list, because SyncAllColliders follows it for every entry.
    c.syncedVersion_ = ~uint64_t{0};
    c.transform_ = c.transform();
    colliders_.push_back(&c);
    if (dynamic_cast<WheelCollider*>(&c)) AddWheel(static_cast<WheelCollider&>(c));
    SyncCollider(c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (!c.registered_) return;
    if (auto* w = dynamic_cast<WheelCollider*>(&c)) RemoveWheel(*w);
    // Detaching comes before the shape is freed, since the Bullet object or the body's compound
    // holds a plain pointer to that shape.
    DetachCollider(c);
    c.shape_.reset();
    c.registered_ = false;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &c), colliders_.end());
    attachedBodies_.erase(&c);
}

void PhysicsWorld::AddBody(Rigidbody& b) {
    if (b.registered_) return;
    b.registered_ = true;
    b.world_ = this;
    bodies_.push_back(&b);
    // The body starts with an empty compound and no motion state, so its pose is set and read
    // directly. RebuildCompound below fills in the centre of mass, mass and flags, and puts it
    // into the world because inWorld_ is still false.
    auto shape = std::make_unique<BodyCompound>();
    btRigidBody::btRigidBodyConstructionInfo info(b.SafeMass(), nullptr, shape.get());
    b.body_ = std::make_unique<btRigidBody>(info);
    b.body_->setUserPointer(&b);
    b.body_->setUserIndex(kBodyObject);
    b.compound_ = std::move(shape);
    b.syncedVersion_ = ~uint64_t{0};
    b.syncedConstraints_ = RigidbodyConstraints::None;
    RebuildCompound(b);
    // Colliders already in the world under this body move into its compound.
    for (Collider* c : b.GetComponentsInChildren<Collider>())
        if (c->registered_) {
            // The reset version makes a collider that has not moved look for its body again;
            // otherwise it would take the early return and keep its own object.
            c->syncedVersion_ = ~uint64_t{0};
            SyncCollider(*c);
        }
    wheelsDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& b) {
    if (!b.registered_) return;
    // Only the joints on this body lose their constraint with its Bullet body.
    for (Joint* j : joints_)
        if (j->Links(b)) j->Release(*this);
    wheelSets_.erase(std::remove_if(wheelSets_.begin(), wheelSets_.end(),
                                    [&](const std::unique_ptr<WheelSet>& s) { return &s->body() == &b; }),
                     wheelSets_.end());
    // The members are copied and the list cleared before the loop below, because SyncCollider may
    // detach and attach colliders. With body_ cleared and registered_ false, no collider rebuilds
    // or rejoins this body; each finds another registered body or gets its own object.
    std::vector<Collider*> members = b.members_;
    b.members_.clear();
    if (b.inWorld_) world_->removeRigidBody(b.body_.get());
    b.inWorld_ = false;
    b.registered_ = false;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end());
    for (Collider* c : members) {
        c->body_ = nullptr;
        c->syncedVersion_ = ~uint64_t{0};
        SyncCollider(*c);
    }
    // The Bullet body goes before the compound it points to, and both go after the world and the
    // members have let go of them.
    b.body_.reset();
    b.compound_.reset();
    ChangedStructure(b);
    wheelsDirty_ = true;
}

void PhysicsWorld::AddJoint(Joint& j) {
    if (std::find(joints_.begin(), joints_.end(), &j) == joints_.end()) joints_.push_back(&j);
}

void PhysicsWorld::RemoveJoint(Joint& j) {
    j.Release(*this);
    joints_.erase(std::remove(joints_.begin(), joints_.end(), &j), joints_.end());
}

void PhysicsWorld::AddWheel(WheelCollider& w) {
    wheels_.push_back(&w);
    wheelsDirty_ = true;
}

void PhysicsWorld::RemoveWheel(WheelCollider& w) {
    wheels_.erase(std::remove(wheels_.begin(), wheels_.end(), &w), wheels_.end());
    // The sets are rebuilt at the next SyncWheels, but the wheel may be gone by then, so its
    // pointer is taken out of every set at once.
    for (auto& set : wheelSets_) {
        auto& list = set->wheels();
        list.erase(std::remove(list.begin(), list.end(), &w), list.end());
    }
    wheelsDirty_ = true;
}

// ---- colliders ----

void PhysicsWorld::SyncCollider(Collider& c) {
    Transform* t = c.transform_;
    uint64_t version = t->version();
    bool moved = version != c.syncedVersion_;
    // Every collider is visited before each step and each query, and almost all of them stand still.
    // A body joining or leaving re-syncs its own colliders, so a still collider keeps its place.
    if (!moved && c.isTrigger == c.syncedTrigger_ && (c.object_ || c.body_) && c.shapeKey() == c.syncedKey_)
        return;
    // Working out the world scale walks the parents, so it is done only when the transform version
    // changed; a still collider has the scale it had before.
    Vector3 scale = moved ? t->lossyScale() : c.syncedScale_;
    Collider::ShapeKey key = c.shapeKey();
    bool reshape = c.hasShape() && (!c.shape_ || key != c.syncedKey_ || scale != c.syncedScale_);
    bool retrigger = c.isTrigger != c.syncedTrigger_;
    Rigidbody* want = c.body_;
    if (moved || reshape || retrigger) {
        // A trigger, or a collider that stands alone, gets no body here and so keeps an own
        // object. A body counts only while it is registered, which is what sends the members away
        // during RemoveBody.
        want = nullptr;
        if (c.hasShape() && !c.isTrigger && !c.standsAlone()) {
            Rigidbody* b = AttachedBody(c);
            if (b && b->registered_) want = b;
        }
    }
    if (!IsFinite(t->position()) || !IsFinite(t->rotation())) {
        c.WarnOnce("has a non-finite position or rotation; its physics object stays where it was");
        // Noting the version keeps this bad move from being taken up at every sync; a placed
        // collider with no other change then returns early until its transform changes again.
        // Nothing has been detached yet, so the old placement stays whole.
        c.syncedVersion_ = version;
        return;
    }
    bool placed = c.object_ || c.body_;
    if (reshape || retrigger || want != c.body_ || (!placed && c.hasShape())) {
        // Must come before the new shape is stored. That assignment destroys the old shape, which
        // the own object or the compound still points to until the collider is detached.
        DetachCollider(c);
        if (reshape) {
            c.shape_ = c.BuildShape(scale);
        }
        c.syncedKey_ = key;
        c.syncedScale_ = scale;
        c.syncedTrigger_ = c.isTrigger;
        AttachCollider(c, want);
    } else if (moved) {
        // A collider on its body's own object keeps its place in the compound however that object moves.
        if (c.body_) {
            // Only a flag is set, so that many moved parts of one body cost a single
            // UpdateCompoundPoses, later in SyncBodies or PrepareQueries.
            if (t != c.body_->transform()) c.body_->childPosesDirty_ = true;
        } else if (c.object_)
            PlaceOwnObject(c);
    }
    c.syncedVersion_ = version;
    c.syncedScale_ = scale;
}

// Takes the collider out of whichever place it has and keeps its shape. A body is rebuilt at once,
// because its compound would otherwise still hold the departed shape and its child indices would
// no longer match the members.
void PhysicsWorld::DetachCollider(Collider& c) {
    if (c.object_) {
        world_->removeCollisionObject(c.object_.get());
        c.object_.reset();
    }
    if (Rigidbody* b = c.body_) {
        c.body_ = nullptr;
        b->members_.erase(std::remove(b->members_.begin(), b->members_.end(), &c), b->members_.end());
        RebuildCompound(*b);
    }
}

void PhysicsWorld::AttachCollider(Collider& c, Rigidbody* body) {
    if (!c.hasShape() || !c.shape_) return;
    if (body) {
        c.body_ = body;
        body->members_.push_back(&c);
        // Creation order makes the compound's layout independent of the order in which colliders
        // happened to join, so child indices come out the same from run to run.
        std::stable_sort(
            body->members_.begin(), body->members_.end(),
            [](const Collider* a, const Collider* b) { return a->creationOrder() < b->creationOrder(); });
        RebuildCompound(*body);
    } else {
        CreateOwnObject(c);
    }
}

// Gives a trigger, or a solid collider without a body, its own Bullet object. The object borrows
// the collider's shape and is owned by the collider. It goes in with a mask open to all groups,
// since PairFilter makes the real choice.
void PhysicsWorld::CreateOwnObject(Collider& c) {
    auto obj = std::make_unique<btCollisionObject>();
    obj->setCollisionShape(c.shape_.get());
    obj->setUserPointer(&c);
    obj->setUserIndex(kColliderObject);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (c.isTrigger || c.isKinematicObject())
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    else
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    obj->setCollisionFlags(flags);
    // Static geometry sleeps so that Bullet does not refresh its bounds every step;
    // anything that can move, or must see sleeping bodies, stays awake.
    obj->forceActivationState((flags & btCollisionObject::CF_STATIC_OBJECT) ? ISLAND_SLEEPING
                                                                            : DISABLE_DEACTIVATION);
    obj->setWorldTransform(ToBt(c.shapeWorldPosition(), c.shapeWorldRotation()));
    c.object_ = std::move(obj);
    world_->addCollisionObject(c.object_.get(), btBroadphaseProxy::DefaultFilter,
                               btBroadphaseProxy::AllFilter);
}

// The bounds must be refreshed by hand, because the step refreshes those of dynamic bodies only.
// Without it the broadphase would keep pairing the object at its old place.
void PhysicsWorld::PlaceOwnObject(Collider& c) {
    c.object_->setWorldTransform(ToBt(c.shapeWorldPosition(), c.shapeWorldRotation()));
    world_->updateSingleAabb(c.object_.get());
}

// Almost every collider stands still, so the scan is bound by memory: each collider and then its
// transform would be waited for in turn. Both are asked for some entries ahead instead, the collider
// first, so that its transform pointer is at hand when the transform is asked for.
void PhysicsWorld::SyncAllColliders() {
    // The distances are in list entries. At index 0, the memory of collider 16 and the transform
    // of collider 8 are requested; when index 8 is reached, collider 16 should have arrived and
    // its transform can be requested in turn.
    constexpr size_t kColliderAhead = 16;
    constexpr size_t kTransformAhead = 8;
    constexpr size_t kCacheLine = 64;
    constexpr size_t kColliderLines = 5;  // the object with its shape fields
    const size_t n = colliders_.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kColliderAhead < n) {
            const char* ahead = reinterpret_cast<const char*>(colliders_[i + kColliderAhead]);
            for (size_t line = 0; line < kColliderLines; ++line)
                __builtin_prefetch(ahead + line * kCacheLine);
        }
        if (i + kTransformAhead < n)
            __builtin_prefetch(&colliders_[i + kTransformAhead]->transform_->version());
        SyncCollider(*colliders_[i]);
    }
}

// ---- bodies ----

void PhysicsWorld::ComputeAutoCenter(Rigidbody& b) {
    if (b.centerOfMassSet_ || b.members_.empty()) {
        if (!b.centerOfMassSet_) b.centerOfMass_ = Vector3::zero;
        return;
    }
    Transform* bt = b.transform();
    Quaternion inv = Quaternion::Inverse(bt->rotation());
    Vector3 sum;
    float total = 0.0f;
    for (Collider* m : b.members_) {
        btVector3 lo, hi;
        m->shape_->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 ext = hi - lo;
        // The floor keeps a flat shape from having no weight, so the total is above zero when the
        // sum is divided by it.
        float volume = std::max(1e-6f, static_cast<float>(ext.x() * ext.y() * ext.z()));
        sum += (inv * (m->shapeWorldPosition() - bt->position())) * volume;
        total += volume;
    }
    b.centerOfMass_ = sum / total;
}

// The counter is shared by all bodies of this world, so two changes never get the same number,
// even on different bodies.
void PhysicsWorld::ChangedStructure(Rigidbody& b) {
    b.structureVersion_ = ++lastStructure_;
}

// Builds a new compound from the members and puts it in place of the old one, then renews what
// depends on it: centre of mass, inertia, continuous detection, pose and bounds. It is also the
// way a new body first enters the world. Without a Bullet body it does nothing.
void PhysicsWorld::RebuildCompound(Rigidbody& b) {
    if (!b.body_) return;
    Vector3 oldCenter = b.centerOfMass_;
    ComputeAutoCenter(b);
    auto shape = std::make_unique<BodyCompound>();
    Transform* bt = b.transform();
    Quaternion inv = Quaternion::Inverse(bt->rotation());
    for (Collider* m : b.members_) {
        // Bullet puts a body's origin at its centre of mass, so children are placed relative to
        // that and not to the transform. With an unrotated body at x = 10, a collider at 12 and
        // the centre at 0.5, the child sits at 1.5.
        Vector3 rel = inv * (m->shapeWorldPosition() - bt->position()) - b.centerOfMass_;
        Quaternion relRot = inv * m->shapeWorldRotation();
        shape->addChildShape(ToBt(rel, relRot), m->shape_.get());
    }
    if (b.members_.empty()) {
        // One shape shared by all empty bodies; it is static because compounds only borrow their
        // children. It is no member, so ColliderOf finds no collider for it.
        static btEmptyShape placeholder;
        shape->addChildShape(btTransform::getIdentity(), &placeholder);
    }
    // Set after the children are in, because adding a child changes the revision too.
    shape->SetRevision(NextCompoundRevision());
    const btCollisionShape* current = b.body_->getCollisionShape();
    if (b.inWorld_ && current && current->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
        // Bullet's cached pair algorithms expect the old kind of shape: leave and rejoin.
        world_->removeRigidBody(b.body_.get());
        b.inWorld_ = false;
    }
    // The body is pointed at the new compound before the old one is destroyed by the next line; in
    // the other order it would hold a dangling shape.
    b.body_->setCollisionShape(shape.get());
    b.compound_ = std::move(shape);
    UpdateMassProperties(b);
    ApplyContinuousDetection(b);
    // A new body, or one whose version was reset, is placed from its transform. A body already
    // simulating keeps its Bullet pose, and only a moved centre needs correcting.
    if (!b.inWorld_ || b.syncedVersion_ == ~uint64_t{0}) {
        btTransform pose = PoseOf(bt) * btTransform(btQuaternion::getIdentity(), ToBt(b.centerOfMass_));
        b.body_->setWorldTransform(pose);
        b.body_->setInterpolationWorldTransform(pose);
    } else if (!(oldCenter == b.centerOfMass_)) {
        // A collider joining or leaving moved the automatic centre: the body stays where it is.
        KeepPoseAcrossCenterMove(b, oldCenter);
    }
    if (!b.inWorld_) {
        // Flags and mass must be settled before the body is added, because Bullet then decides
        // from them whether it belongs among the moving bodies.
        ApplyBodyFlags(b);
        world_->addRigidBody(b.body_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        b.inWorld_ = true;
    } else {
        world_->updateSingleAabb(b.body_.get());
    }
    b.childPosesDirty_ = false;
    b.body_->activate();
    ChangedStructure(b);
}

// Moves the children inside the existing compound when parts of the body have shifted, which
// spares a full rebuild. Children and members must match one to one. The centre of mass and
// inertia stay as they were.
void PhysicsWorld::UpdateCompoundPoses(Rigidbody& b) {
    auto* shape = static_cast<btCompoundShape*>(b.compound_.get());
    if (!shape || b.members_.empty() || shape->getNumChildShapes() != static_cast<int>(b.members_.size()))
        return;
    Transform* bt = b.transform();
    Quaternion inv = Quaternion::Inverse(bt->rotation());
    int n = static_cast<int>(b.members_.size());
    for (int i = 0; i < n; ++i) {
        Collider* m = b.members_[i];
        Vector3 rel = inv * (m->shapeWorldPosition() - bt->position()) - b.centerOfMass_;
        // The compound's own bounds are worked out once, with the last child, and not anew for
        // every child.
        shape->updateChildTransform(i, ToBt(rel, inv * m->shapeWorldRotation()), i == n - 1);
    }
    // A body that moved too has its bounds refreshed when it is placed, right after this.
    if (b.inWorld_ && b.transform()->version() == b.syncedVersion_) world_->updateSingleAabb(b.body_.get());
    b.childPosesDirty_ = false;
    if (b.collisionDetectionMode != CollisionDetectionMode::Discrete) ApplyContinuousDetection(b);
}

// Moves Bullet's origin to the new centre while the visible object stays put. The visual pose is
// found by stepping back over the old centre and then forward over the new one, so centerOfMass_
// must already hold the new value.
void PhysicsWorld::KeepPoseAcrossCenterMove(Rigidbody& b, const Vector3& oldCenter) {
    btTransform com = b.body_->getCenterOfMassTransform();
    btTransform visual = com * btTransform(btQuaternion::getIdentity(), -ToBt(oldCenter));
    btTransform moved = visual * btTransform(btQuaternion::getIdentity(), ToBt(b.centerOfMass_));
    btVector3 shift = moved.getOrigin() - com.getOrigin();
    // On a spinning body the new centre moves at a different speed from the old one. With a spin
    // of 2 about y and a shift of 1 along x, the cross product adds -2 along z; without it the
    // motion would jump.
    btVector3 v = b.body_->getLinearVelocity() + b.body_->getAngularVelocity().cross(shift);
    b.body_->setCenterOfMassTransform(moved);
    b.body_->setInterpolationWorldTransform(moved);
    b.body_->setLinearVelocity(v);
}

// Applies a centre that has already been stored in centerOfMass_. The children shift by the
// opposite amount, so they stay where they were in the world: for a centre going from 0 to 0.5, a
// child at 2 moves to 1.5. The inertia is then renewed, as it depends on the centre.
void PhysicsWorld::MoveCenterOfMass(Rigidbody& b, const Vector3& oldCenter) {
    if (!b.body_) return;
    auto* shape = static_cast<btCompoundShape*>(b.compound_.get());
    btVector3 delta = ToBt(b.centerOfMass_ - oldCenter);
    for (int i = 0; i < shape->getNumChildShapes(); ++i) {
        btTransform child = shape->getChildTransform(i);
        child.setOrigin(child.getOrigin() - delta);
        shape->updateChildTransform(i, child, i == shape->getNumChildShapes() - 1);
    }
    KeepPoseAcrossCenterMove(b, oldCenter);
    UpdateMassProperties(b);
    if (b.collisionDetectionMode != CollisionDetectionMode::Discrete) ApplyContinuousDetection(b);
    if (b.inWorld_) world_->updateSingleAabb(b.body_.get());
    ChangedStructure(b);
}

// ComputeAutoCenter leaves a centre alone while centerOfMassSet_ is true, so the flag must be
// cleared before this call for it to have an effect.
void PhysicsWorld::UseAutomaticCenterOfMass(Rigidbody& b) {
    Vector3 old = b.centerOfMass_;
    ComputeAutoCenter(b);
    if (!(old == b.centerOfMass_)) MoveCenterOfMass(b, old);
}

// A kinematic body gets zero mass, which Bullet treats as immovable by forces. Otherwise the
// inertia comes from the override, from the compound, or for a body without members from a solid
// sphere of radius 0.5: 0.4 * mass * 0.25, so 1.0 for mass 10. Zero inertia would keep it from
// turning.
void PhysicsWorld::UpdateMassProperties(Rigidbody& b) {
    btRigidBody& body = *b.body_;
    if (b.isKinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
    } else {
        float mass = b.SafeMass();
        btVector3 inertia(0, 0, 0);
        if (b.inertiaSet_)
            inertia = ToBt(b.inertiaOverride_);
        else if (b.members_.empty())
            inertia = btVector3(1, 1, 1) * (0.4f * mass * 0.25f);
        else
            b.compound_->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
    }
    body.updateInertiaTensor();
    // The raw mass is remembered, not the corrected one. A value of -1 then compares equal in the
    // next SyncBodies and is not applied again at every step.
    b.syncedMass_ = b.mass;
}

void PhysicsWorld::ApplyBodyFlags(Rigidbody& b) {
    btRigidBody& body = *b.body_;
    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (b.isKinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // The state is forced in both branches because Bullet's ordinary setter refuses to leave
        // DISABLE_DEACTIVATION; a body that stops being kinematic could otherwise never sleep.
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(ACTIVE_TAG);
        // The single threshold is spread over Bullet's linear and angular limits: 0.005 gives 0.8
        // and 1.0, which are Bullet's own defaults. A negative threshold counts as 0.
        body.setSleepingThresholds(std::max(0.0f, b.sleepThreshold) * 160.0f,
                                   std::max(0.0f, b.sleepThreshold) * 200.0f);
    }
    body.setGravity(b.useGravity && !b.isKinematic ? ToBt(gravity_) : btVector3(0, 0, 0));
    ApplyContinuousDetection(b);
    b.syncedKinematic_ = b.isKinematic;
}

// Fast small bodies (bullets, shells) sweep a sphere between steps instead of tunnelling.
// Bullet sweeps only convex bodies, so a body made of one centred convex
// collider is given that shape directly while continuous detection is on.
void PhysicsWorld::ApplyContinuousDetection(Rigidbody& b) {
    // Chooses between the compound and its single child as the body's shape, then sets the sweep
    // sizes. It must run again whenever members, child poses or the centre change, since each can
    // decide whether the child may stand in for the compound.
    btRigidBody& body = *b.body_;
    b.syncedDetection_ = b.collisionDetectionMode;
    bool continuous = b.collisionDetectionMode != CollisionDetectionMode::Discrete && !b.members_.empty();
    auto* compound = static_cast<btCompoundShape*>(b.compound_.get());
    btCollisionShape* wanted = compound;
    if (continuous && b.members_.size() == 1 && compound->getNumChildShapes() == 1 &&
        compound->getChildShape(0)->isConvex()) {
        const btTransform& t = compound->getChildTransform(0);
        btQuaternion q = t.getRotation();
        // The child may stand in only if its pose is the identity, as its offset and turn would be
        // lost. The absolute value is there because q and -q are the same rotation, so w may be
        // near 1 or -1.
        if (t.getOrigin().length2() < 1e-10f && std::abs(std::abs(q.w()) - 1.0f) < 1e-6f)
            wanted = compound->getChildShape(0);
    }
    // Bullet picks a pair's algorithm by shape type, so changing the type under existing pairs
    // would run the wrong one. Leaving and rejoining the world discards those pairs.
    if (body.getCollisionShape() != wanted) {
        bool readd = b.inWorld_;
        if (readd) world_->removeRigidBody(&body);
        body.setCollisionShape(wanted);
        if (readd)
            world_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
    if (!continuous) {
        // A threshold of zero is how Bullet turns the sweep off.
        body.setCcdMotionThreshold(0);
        return;
    }
    btVector3 lo, hi;
    b.compound_->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 ext = hi - lo;
    // The sweep starts once a step moves the body more than half its thinnest side, and uses a
    // sphere that fits inside. A thinnest side of 0.2 gives a threshold of 0.1 and a radius of
    // 0.08. The floor matters because a threshold of zero would turn the sweep off.
    float smallest = std::max(1e-3f, static_cast<float>(std::min({ext.x(), ext.y(), ext.z()})));
    body.setCcdMotionThreshold(smallest * 0.5f);
    body.setCcdSweptSphereRadius(smallest * 0.4f);
}

// Applies a switch between kinematic and dynamic. Bullet sorts bodies by mass and flags as they
// are added, so the body leaves, changes and joins again. One that turned kinematic also loses its
// velocity, so it does not drift on.
void PhysicsWorld::RefreshBody(Rigidbody& b) {
    if (!b.body_ || !b.inWorld_) return;
    world_->removeRigidBody(b.body_.get());
    UpdateMassProperties(b);
    ApplyBodyFlags(b);
    if (b.isKinematic) {
        b.body_->setLinearVelocity(btVector3(0, 0, 0));
        b.body_->setAngularVelocity(btVector3(0, 0, 0));
    }
    world_->addRigidBody(b.body_.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.body_->activate(true);
}

// Carries a transform change made outside the simulation into Bullet, adding the centre of mass
// offset. WriteBackBodies stores the versions it produced itself, so these do not come back here
// as moves.
void PhysicsWorld::SyncBodyPose(Rigidbody& b, float dt) {
    Transform* t = b.transform();
    if (t->version() == b.syncedVersion_) return;
    if (!IsFinite(t->position()) || !IsFinite(t->rotation())) {
        b.WarnOnce("has a non-finite position or rotation; the body keeps its last pose");
        b.syncedVersion_ = t->version();
        return;
    }
    btTransform target = PoseOf(t) * btTransform(btQuaternion::getIdentity(), ToBt(b.centerOfMass_));
    btRigidBody& body = *b.body_;
    if (b.isKinematic) {
        // Bullet derives the kinematic velocity from the last pose to this one.
        body.setWorldTransform(target);
        (void)dt;
    } else {
        // A dynamic body is teleported: both poses are set, its velocities stay, and it is woken
        // because Bullet would leave a sleeping body hanging at the new place.
        body.setWorldTransform(target);
        body.setInterpolationWorldTransform(target);
        body.activate(true);
    }
    // A body whose colliders are all triggers (or who has none) holds only a placeholder shape that
    // touches nothing; its bounds need not follow it.
    if (!b.members_.empty()) world_->updateSingleAabb(&body);
    b.syncedVersion_ = t->version();
}

// The factor 1 / (1 + drag * dt) stays between 0 and 1 however large the drag, so it can stop a
// body but not reverse it. With dt = 0.02, drag 2 gives about 0.96 and drag 100 gives one third,
// where 1 - drag * dt would give -1.
void PhysicsWorld::ApplyDrag(Rigidbody& b, float dt) {
    btRigidBody& body = *b.body_;
    if (b.drag > 0.0f) body.setLinearVelocity(body.getLinearVelocity() * (1.0f / (1.0f + b.drag * dt)));
    if (b.angularDrag > 0.0f)
        body.setAngularVelocity(body.getAngularVelocity() * (1.0f / (1.0f + b.angularDrag * dt)));
}

void PhysicsWorld::SyncBodies(float dt) {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody& b = *bodies_[i];
        if (!b.body_) continue;
        // Comes before the mass check, because RefreshBody also applies the mass and so spares a
        // second update.
        if (b.isKinematic != b.syncedKinematic_) RefreshBody(b);
        if (b.mass != b.syncedMass_) {
            if (!(b.mass > 0.0f) || !std::isfinite(b.mass))
                b.WarnOnce("mass must be positive and finite; using a small positive mass");
            UpdateMassProperties(b);
        }
        btRigidBody& body = *b.body_;
        // Bullet gives a dynamic body the world's gravity whenever it is added, even one with
        // useGravity off. Comparing with the wanted value at every step corrects that, and also
        // picks up a changed useGravity.
        btVector3 g = b.useGravity && !b.isKinematic ? ToBt(gravity_) : btVector3(0, 0, 0);
        if (body.getGravity() != g) {
            body.setGravity(g);
            body.activate();
        }
        // The factors scale only impulses still to come, so velocity along a frozen axis is
        // removed as well. Freezing Y gives the factor (1, 0, 1) and turns a velocity of (3, -2,
        // 0) into (3, 0, 0).
        if (b.constraints != b.syncedConstraints_) {
            auto c = b.constraints;
            btVector3 lin(HasFlag(c, RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                          HasFlag(c, RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                          HasFlag(c, RigidbodyConstraints::FreezePositionZ) ? 0 : 1);
            btVector3 ang(HasFlag(c, RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                          HasFlag(c, RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                          HasFlag(c, RigidbodyConstraints::FreezeRotationZ) ? 0 : 1);
            body.setLinearFactor(lin);
            body.setAngularFactor(ang);
            body.setLinearVelocity(body.getLinearVelocity() * lin);
            body.setAngularVelocity(body.getAngularVelocity() * ang);
            b.syncedConstraints_ = c;
        }
        if (b.collisionDetectionMode != b.syncedDetection_) ApplyContinuousDetection(b);
        // Children first, then the body: UpdateCompoundPoses leaves the bounds of a moved body to
        // SyncBodyPose.
        if (b.childPosesDirty_) UpdateCompoundPoses(b);
        SyncBodyPose(b, dt);
        if (!b.isKinematic) ApplyDrag(b, dt);
        // Kept for Deliver, which needs the speed at which two bodies met; after the step the
        // solver has already changed it.
        b.preStepVelocity_ = FromBt(body.getLinearVelocity());
    }
}

void PhysicsWorld::WriteBackBodies() {
    std::vector<std::pair<int, Rigidbody*>> order;
    order.reserve(bodies_.size());
    // Parents are written before children. Writing a parent carries its children along, so a child
    // body written first would be pushed off its simulated pose.
    for (Rigidbody* b : bodies_)
        if (b->body_ && !b->isKinematic) order.emplace_back(Depth(b->transform()), b);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [depth, b] : order) {
        btRigidBody& body = *b->body_;
        btVector3 w = body.getAngularVelocity();
        // The limit applies to the result of the step. The zero vector is never normalised,
        // because its length cannot exceed a limit of at least 0. A spin of 10 with a limit of 7
        // keeps its axis and becomes 7.
        float maxW = std::max(0.0f, b->maxAngularVelocity);
        if (w.length2() > maxW * maxW) body.setAngularVelocity(w.normalized() * maxW);
        if (!body.isActive()) continue;
        btTransform visual = body.getCenterOfMassTransform() *
                             btTransform(btQuaternion::getIdentity(), -ToBt(b->centerOfMass_));
        Vector3 p = FromBt(visual.getOrigin());
        Quaternion q = FromBt(visual.getRotation());
        if (!IsFinite(p) || !IsFinite(q)) {
            b->WarnOnce("simulation produced a non-finite pose; it was not applied");
            continue;
        }
        b->transform()->SetPositionAndRotation(p, q);
    }
    // Our own write-backs are not script moves: remember the versions they produced.
    for (Rigidbody* b : bodies_) {
        // Done in a loop of its own after all writes, as writing one transform can change the
        // version of others below it. Triggers are not members, so they still count as moved and
        // follow their body at the next sync.
        b->syncedVersion_ = b->transform()->version();
        for (Collider* m : b->members_) m->syncedVersion_ = m->transform()->version();
    }
}

// ---- wheels ----

void PhysicsWorld::SyncWheels() {
    if (wheelsDirty_) {
        wheelSets_.clear();
        for (WheelCollider* w : wheels_) {
            Rigidbody* b = w->attachedRigidbody();
            if (!b || !b->registered_) continue;
            auto it = std::find_if(wheelSets_.begin(), wheelSets_.end(),
                                   [&](const std::unique_ptr<WheelSet>& s) { return &s->body() == b; });
            if (it == wheelSets_.end())
                it = wheelSets_.insert(wheelSets_.end(), std::make_unique<WheelSet>(*b));
            (*it)->wheels().push_back(w);
        }
        wheelsDirty_ = false;
    }
    for (auto& set : wheelSets_)
        for (WheelCollider* w : set->wheels()) w->CaptureMount(set->body());
}

// ---- materials ----

void PhysicsWorld::UpdateMaterials() {
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        // A trigger's contacts push nothing, so their friction and bounce are never used.
        if (IsTriggerObject(m->getBody0()) || IsTriggerObject(m->getBody1())) continue;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            btManifoldPoint& cp = m->getContactPoint(p);
            CombineMaterials(cp, ColliderOf(m->getBody0(), cp.m_index0),
                             ColliderOf(m->getBody1(), cp.m_index1));
        }
    }
}

// ---- the step ----

void PhysicsWorld::PrepareQueries() {
    int64_t frame = Time::frameCount();
    if (frame == preparedFrame_) return;
    preparedFrame_ = frame;
    SyncAllColliders();
    for (Rigidbody* b : bodies_) {
        if (!b->body_) continue;
        if (b->childPosesDirty_) UpdateCompoundPoses(*b);
        SyncBodyPose(*b, lastDt_);
    }
}

void PhysicsWorld::FixedStep(float dt) {
    // Written this way round so that NaN is refused along with zero and negative values.
    if (!(dt > 0.0f)) return;
    lastDt_ = dt;
    // Colliders go before bodies, because this pass decides the members and raises
    // childPosesDirty_, which SyncBodies then acts on.
    SyncAllColliders();
    SyncBodies(dt);
    for (size_t i = 0; i < joints_.size(); ++i) joints_[i]->PreStep(*this, dt);
    SyncWheels();
    if (filtersChanged_) RefilterPairs();
    UpdateMaterials();
    // The wheel actions run before Bullet integrates, so that their support
    // lands in the same step as gravity and a parked car reads zero velocity.
    for (auto& set : wheelSets_) set->updateAction(world_.get(), dt);
    // With 0 substeps Bullet advances once by exactly dt and keeps no time left over, so one call
    // is one step and one collision pass.
    world_->stepSimulation(dt, 0, dt);
    ++stepCount_;
    // Comes before the events, so that callbacks see transforms as they are after the step.
    WriteBackBodies();
    // Broken joints are only noted here and destroyed after the events have gone out, since
    // destroying one can change joints_ while it is being walked.
    std::vector<Joint*> broken;
    for (Joint* j : joints_)
        if (j->CheckBroken()) broken.push_back(j);
    CollectPairs();
    BuildEvents();
    Dispatch();
    for (Joint* j : broken) Object::Destroy(j);
}

// Keeps the last step's pairs by swapping and fills the lists anew from Bullet's manifolds and the
// dispatcher's box touches. Both sources go through AddRawContact, are sorted by pair, and are
// then folded into one PairState per pair.
void PhysicsWorld::CollectPairs() {
    previousPairs_.swap(pairs_);
    previousContacts_.swap(contacts_);
    pairs_.clear();
    contacts_.clear();
    rawContacts_.clear();
    int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        bool trigger = IsTriggerObject(o0) || IsTriggerObject(o1);
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& cp = m->getContactPoint(p);
            // Bullet keeps points a little before and after contact, with a positive distance for
            // a gap. A gap of 0.005 counts as touching for solid colliders, so resting bodies do
            // not flicker, but a trigger needs real contact.
            if (cp.getDistance() > (trigger ? 0.0f : kTouchDistance)) continue;
            AddRawContact(ColliderOf(o0, cp.m_index0), ColliderOf(o1, cp.m_index1), trigger,
                          ContactPoint{FromBt(cp.getPositionWorldOnB()), FromBt(cp.m_normalWorldOnB), nullptr,
                                       nullptr, cp.getDistance()},
                          FromBt(cp.getPositionWorldOnA()), cp.getAppliedImpulse());
        }
    }
    // A trigger's contacts are never handed out: the two objects' origins stand for them.
    for (const PairDispatcher::BoxTouch& t : static_cast<const PairDispatcher&>(*dispatcher_).touches()) {
        const Vector3 at = FromBt(t.o1->getWorldTransform().getOrigin());
        AddRawContact(ColliderOf(t.o0, t.child0), ColliderOf(t.o1, t.child1), true,
                      ContactPoint{at, Vector3::zero, nullptr, nullptr, 0.0f},
                      FromBt(t.o0->getWorldTransform().getOrigin()), 0.0f);
    }
    // The order number breaks ties, since std::sort may shuffle equal keys and the contacts of a
    // pair would then come in a varying order.
    std::sort(rawContacts_.begin(), rawContacts_.end(), [](const RawContact& x, const RawContact& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
    for (const RawContact& raw : rawContacts_) {
        // Equal keys lie side by side after the sort, so a new key starts a new pair. Keys K1, K1,
        // K2 give one pair with firstContact 0 and two contacts, and one with firstContact 2 and
        // one contact. An index is stored because contacts_ may move as it grows.
        if (pairs_.empty() || pairs_.back().key != raw.key) {
            PairState& s = pairs_.emplace_back();
            s.a = raw.a;
            s.b = raw.b;
            s.key = raw.key;
            s.regA = raw.a->registration_;
            s.regB = raw.b->registration_;
            s.trigger = raw.trigger;
            s.firstContact = static_cast<uint32_t>(contacts_.size());
        }
        PairState& s = pairs_.back();
        contacts_.push_back(raw.point);
        ++s.contactCount;
        s.impulse += raw.impulse;
    }
}

// `point` is Bullet's point on body 1 with its normal from body 1 to body 0; `pointOnA` the one on body 0.
void PhysicsWorld::AddRawContact(Collider* a, Collider* b, bool trigger, ContactPoint point,
                                 const Vector3& pointOnA, float impulse) {
    // A contact is dropped when a side has no collider or has left the world, or when the two may
    // not collide. The last check is needed because Bullet pairs whole bodies, whose single
    // colliders can be on different layers.
    if (!a || !b || a == b || !a->registered_ || !b->registered_ || !ShouldCollide(*a, *b)) return;
    // Each pair is seen from its collider registered first, whichever body Bullet put first.
    const bool flipped = a->registration_ > b->registration_;
    // After this the normal points from the second collider to the first and the point lies on the
    // second, whichever way round Bullet had them. Deliver relies on that when it turns the normal
    // for the other side.
    if (flipped) {
        std::swap(a, b);
        point.normal = point.normal * -1.0f;
        point.point = pointOnA;
    }
    point.thisCollider = a;
    point.otherCollider = b;
    rawContacts_.push_back({PairKey(a->registration_, b->registration_),
                            static_cast<uint32_t>(rawContacts_.size()), a, b, trigger, point,
                            point.normal * impulse});
}

// Both lists are in key order, so one walk through them finds the pairs that began, went on and ended,
// and gives the events in the same order from run to run.
void PhysicsWorld::BuildEvents() {
    // For previous keys 1, 3, 4 and current keys 1, 2, 4 the walk gives stay for 1, enter for 2,
    // exit for 3 and stay for 4. Events point into pairs_ and previousPairs_, so neither list may
    // change until Dispatch is done.
    events_.clear();
    size_t j = 0;
    auto ended = [&](const PairState& gone) {
        if (StillReported(gone))
            events_.push_back({gone.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, &gone});
    };
    for (const PairState& s : pairs_) {
        while (j < previousPairs_.size() && previousPairs_[j].key < s.key) ended(previousPairs_[j++]);
        bool known = j < previousPairs_.size() && previousPairs_[j].key == s.key;
        if (known) ++j;
        EventKind kind = s.trigger ? (known ? EventKind::TriggerStay : EventKind::TriggerEnter)
                                   : (known ? EventKind::CollisionStay : EventKind::CollisionEnter);
        events_.push_back({kind, &s});
    }
    while (j < previousPairs_.size()) ended(previousPairs_[j++]);
}

// A collider that left the world (disabled, deactivated, destroyed) ends its pairs silently.
bool PhysicsWorld::StillReported(const PairState& gone) const {
    // The stored registration numbers catch a collider that was removed and added again, which is
    // a new one as far as events go. A pair that has since been set to ignore each other also ends
    // without an exit event.
    Collider* a = gone.a.get();
    Collider* b = gone.b.get();
    return a && b && a->registered_ && b->registered_ && a->registration_ == gone.regA &&
           b->registration_ == gone.regB && ShouldCollide(*a, *b);
}

// Each event goes to the first registered collider's side and then to the other. The event list is
// walked while callbacks run, so a callback must not start another FixedStep, which would clear
// it.
void PhysicsWorld::Dispatch() {
    for (const Event& e : events_) {
        Deliver(e, true);
        Deliver(e, false);
    }
}

void PhysicsWorld::Deliver(const Event& e, bool fromA) {
    const PairState& pair = *e.pair;
    Collider* self = (fromA ? pair.a : pair.b).get();
    Collider* other = (fromA ? pair.b : pair.a).get();
    if (!self || !other) return;
    // Most pairs stay touching step after step with no one listening: only the classes that override
    // the callback are called.
    static_assert(
        static_cast<int>(EventKind::TriggerStay) == static_cast<int>(PhysicsHook::OnTriggerStay) &&
            static_cast<int>(EventKind::CollisionExit) == static_cast<int>(PhysicsHook::OnCollisionExit),
        "an event kind names its callback");
    const auto hook = static_cast<PhysicsHook>(e.kind);
    // The receivers are gathered before any callback runs, because a callback may add or remove
    // components and upset a walk over the live list. They are held as Ref so that one destroyed
    // meanwhile can be noticed.
    std::vector<Ref<Component>> receivers;
    auto listeners = [&](GameObject* go) {
        for (Component* c : go->components())
            if (c->type().HasPhysicsHook(hook)) receivers.emplace_back(c);
    };
    listeners(self->gameObject());
    Rigidbody* body = AttachedBody(*self);
    if (body && body->gameObject() != self->gameObject()) listeners(body->gameObject());
    if (receivers.empty()) return;

    Collision collision;
    bool isCollision = e.kind == EventKind::CollisionEnter || e.kind == EventKind::CollisionStay ||
                       e.kind == EventKind::CollisionExit;
    if (isCollision) {
        Rigidbody* otherBody = AttachedBody(*other);
        collision.collider = other;
        collision.rigidbody = otherBody;
        collision.gameObject = otherBody ? otherBody->gameObject() : other->gameObject();
        collision.transform = collision.gameObject->transform();
        // The velocities from before the step are used, and a collider without a body counts as
        // still. Something falling at (0, -5, 0) onto static ground therefore reports (0, -5, 0),
        // and the ground's side reports the opposite.
        Vector3 vSelf = body ? body->preStepVelocity_ : Vector3::zero;
        Vector3 vOther = otherBody ? otherBody->preStepVelocity_ : Vector3::zero;
        collision.relativeVelocity = vSelf - vOther;
        const bool ended = e.kind == EventKind::CollisionExit;
        // An ended pair has no contacts and no push left.
        if (!ended) {
            // The pair stores the push on its first collider, so the second gets it reversed. The
            // contacts are copied because their colliders and normals are then changed for this
            // side alone.
            collision.impulse = fromA ? pair.impulse : pair.impulse * -1.0f;
            const auto first = contacts_.begin() + pair.firstContact;
            collision.contacts.assign(first, first + pair.contactCount);
        }
        for (ContactPoint& cp : collision.contacts) {
            cp.thisCollider = self;
            cp.otherCollider = other;
            if (!fromA) cp.normal = cp.normal * -1.0f;
        }
    }
    // Each receiver and the other collider are looked up again on every turn, since an earlier
    // callback may have destroyed either of them or deactivated the object.
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        Collider* otherNow = (fromA ? pair.b : pair.a).get();
        if (!c || !otherNow || !c->gameObject()->activeInHierarchy()) continue;
        switch (e.kind) {
            case EventKind::TriggerEnter:
                c->OnTriggerEnter(*otherNow);
                break;
            case EventKind::TriggerStay:
                c->OnTriggerStay(*otherNow);
                break;
            case EventKind::TriggerExit:
                c->OnTriggerExit(*otherNow);
                break;
            case EventKind::CollisionEnter:
                c->OnCollisionEnter(collision);
                break;
            case EventKind::CollisionStay:
                c->OnCollisionStay(collision);
                break;
            case EventKind::CollisionExit:
                c->OnCollisionExit(collision);
                break;
        }
    }
}

// ---- settings ----

void PhysicsWorld::SceneLoaded(const Scene& scene) {
    ContentReader reader(scene.path.empty() ? scene.name : scene.path);
    ReadSettings(scene.settings("physics"), reader);
}

// Takes the physics settings of a scene. Without a settings value everything stays as it was, and
// a bad gravity is reported while the rest is still read.
void PhysicsWorld::ReadSettings(const nlohmann::json& s, ContentReader& reader) {
    if (s.is_null()) return;
    constexpr std::string_view kSection = "settings.physics";
    constexpr int64_t kLastLayer = 31;
    if (!s.is_object()) {
        reader.Error(kSection, {}, "expected an object, got " + ContentReader::Describe(s));
        return;
    }
    if (const auto* g = ContentReader::Member(s, "gravity")) {
        Vector3 v;
        // The three numbers are read into a local vector and applied only if all of them convert,
        // so a half-read gravity never reaches the world.
        if (g->is_array() && g->size() == 3 && ContentReader::ToFloat((*g)[0], v.x) &&
            ContentReader::ToFloat((*g)[1], v.y) && ContentReader::ToFloat((*g)[2], v.z))
            SetGravity(v);
        else
            reader.Error(kSection, "gravity", "expected [x, y, z], got " + ContentReader::Describe(*g));
    }
    reader.Read(s, "queriesHitTriggers", queriesHitTriggers_, kSection);
    if (const auto* pairs = ContentReader::Member(s, "ignoreLayerPairs")) {
        if (!pairs->is_array()) {
            reader.Error(kSection, "ignoreLayerPairs",
                         "expected a list of [layer, layer], got " + ContentReader::Describe(*pairs));
            return;
        }
        // A bad entry is reported and the loop goes on, so [[2, 5], [40, 1]] still makes layers 2
        // and 5 ignore each other. The entries only add ignored pairs; nothing here lets a pair
        // collide again.
        for (const auto& pair : *pairs) {
            int64_t a = 0, b = 0;
            if (pair.is_array() && pair.size() == 2 && ContentReader::ToInt(pair[0], a, 0, kLastLayer) &&
                ContentReader::ToInt(pair[1], b, 0, kLastLayer))
                IgnoreLayerCollision(static_cast<int>(a), static_cast<int>(b), true);
            else
                reader.Error(
                    kSection, "ignoreLayerPairs",
                    "expected [layer, layer] with layers 0 to 31, got " + ContentReader::Describe(pair));
        }
    }
}
