#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
class btOverlapFilterCallback;
class Collider;
class Engine;
class Joint;
class Rigidbody;
class WheelCollider;
class WheelSet;
class ContentReader;

// The Bullet world of one engine: keeps bodies and colliders in step with
// their transforms, steps the simulation and reports contacts.

class PhysicsWorld : public EngineModule {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    // The module of the running engine; null when there is none.
    static PhysicsWorld* current();

    void FixedStep(float dt) override;
    void SceneLoaded(const Scene& scene) override;

    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& g);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;
    void IgnoreCollision(const Collider* a, const Collider* b, bool ignore);
    bool GetIgnoreCollision(const Collider* a, const Collider* b) const;
    // Layer matrix and per-pair ignores together.
    bool ShouldCollide(const Collider& a, const Collider& b) const;
    // The collider's attachedRigidbody, remembered while the hierarchy stays as it was: the broadphase
    // and the contact callbacks ask for it for every pair.
    Rigidbody* AttachedBody(const Collider& c) const;
    bool LayersCollide(int a, int b) const { return (layerMasks_[a & 31] >> (b & 31)) & 1u; }

    // The user index of a Bullet object: a collider's own object or a body's (0: neither).
    static constexpr int kColliderObjectTag = 1;
    static constexpr int kBodyObjectTag = 2;

    btDiscreteDynamicsWorld& bulletWorld() { return *world_; }
    // The collider behind a Bullet object; `childIndex` picks the part of a body's compound.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    // Every collider in the world, in the order they joined it.
    std::vector<Collider*> CollidersInCreationOrder() const;
    uint64_t stepCount() const { return stepCount_; }
    float lastStepDelta() const { return lastDt_; }

    // Brings script changes into the world before a query (at most once a frame).
    void PrepareQueries();

    // Registration, called by the components' lifecycle hooks.
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddBody(Rigidbody& b);
    void RemoveBody(Rigidbody& b);
    void AddJoint(Joint& j);
    void RemoveJoint(Joint& j);
    void AddWheel(WheelCollider& w);
    void RemoveWheel(WheelCollider& w);
    // Brings a collider's Bullet object up to date with its fields and transform at once.
    void SyncCollider(Collider& c);
    // Re-centres a body's compound after its centre of mass moved from `oldCenter`.
    void MoveCenterOfMass(Rigidbody& b, const Vector3& oldCenter);
    // Moves a body's centre of mass back to the one its colliders give.
    void UseAutomaticCenterOfMass(Rigidbody& b);
    // Rebuilds the body's Bullet object after its kinematic flag or mass changed.
    void RefreshBody(Rigidbody& b);

  private:
    // One touching pair of a step. Its contacts, seen from a, are `contactCount` entries from
    // `firstContact` in the step's contact list.
    struct PairState {
        Ref<Collider> a, b;
        uint64_t key = 0;
        uint32_t regA = 0, regB = 0;
        bool trigger = false;
        uint32_t firstContact = 0, contactCount = 0;
        Vector3 impulse;
    };
    // A contact of the step before it is grouped into its pair.
    struct RawContact {
        uint64_t key;
        uint32_t order;  // keeps a pair's contacts in the order the manifolds gave them
        Collider* a;
        Collider* b;
        bool trigger;
        ContactPoint point;
        Vector3 impulse;
    };
    enum class EventKind {
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        CollisionEnter,
        CollisionStay,
        CollisionExit
    };
    // Enter and stay events read their pair in this step's list, exits the one of the step before.
    struct Event {
        EventKind kind;
        const PairState* pair;
    };

    void SyncAllColliders();
    void AttachCollider(Collider& c, Rigidbody* body);
    void DetachCollider(Collider& c);
    void CreateOwnObject(Collider& c);
    void PlaceOwnObject(Collider& c);
    void SyncBodies(float dt);
    void RebuildCompound(Rigidbody& b);
    // A new structure version for `b` only: the joints on other bodies keep their constraints.
    void ChangedStructure(Rigidbody& b);
    // Moves the Bullet body so that its visual pose and point velocities stay put while
    // its centre of mass moves from `oldCenter` to the body's current one.
    void KeepPoseAcrossCenterMove(Rigidbody& b, const Vector3& oldCenter);
    void ComputeAutoCenter(Rigidbody& b);
    void UpdateCompoundPoses(Rigidbody& b);
    void UpdateMassProperties(Rigidbody& b);
    void ApplyBodyFlags(Rigidbody& b);
    void ApplyContinuousDetection(Rigidbody& b);
    void SyncBodyPose(Rigidbody& b, float dt);
    void ApplyDrag(Rigidbody& b, float dt);
    void SyncWheels();
    void UpdateMaterials();
    void RefilterPairs();
    void WriteBackBodies();
    void CollectPairs();
    void AddRawContact(Collider* a, Collider* b, bool trigger, ContactPoint point, const Vector3& pointOnA,
                       float impulse);
    void BuildEvents();
    bool StillReported(const PairState& gone) const;
    void Dispatch();
    void Deliver(const Event& e, bool fromA);
    void ReadSettings(const nlohmann::json& settings, ContentReader& reader);

    Engine& engine_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Joint*> joints_;
    std::vector<WheelCollider*> wheels_;
    std::vector<std::unique_ptr<WheelSet>> wheelSets_;  // in wheel creation order
    bool wheelsDirty_ = false;
    // The touching pairs of the last step and of the one before, in key order, with their contacts;
    // kept from step to step so that a steady stream of pairs costs no allocations.
    std::vector<PairState> pairs_, previousPairs_;
    std::vector<ContactPoint> contacts_, previousContacts_;
    std::vector<RawContact> rawContacts_;
    std::vector<Event> events_;
    struct KnownBody {
        uint64_t epoch;
        Rigidbody* body;
    };
    mutable std::unordered_map<const Collider*, KnownBody> attachedBodies_;
    std::unordered_set<uint64_t> ignoredPairs_;  // by instance ids
    uint32_t layerMasks_[32];
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers_ = true;
    bool filtersChanged_ = false;
    uint32_t nextRegistration_ = 1;
    uint64_t stepCount_ = 0;
    int64_t preparedFrame_ = -1;
    uint64_t lastStructure_ = 0;  // the newest body structure version handed out
    float lastDt_ = 0.02f;
};
