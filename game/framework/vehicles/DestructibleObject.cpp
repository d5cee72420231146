/*
 * Turns collisions into dents and damage on a car. Start gives the component one of three roles: a
 * single part with its own mesh, the car's main body, or a group that hands over to its children
 * and removes itself. OnCollisionEnter works out one strength, which feeds OnMeshForce for the
 * shape and Hit for damageLevel. Dents need Start to have run, because DentMesh compares against
 * sqrDemRange, which is zero until then. Full damage sets destroyed, which can wreck the car or
 * drop the part, and Restore clears it.
 */
#include "game/framework/vehicles/DestructibleObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/vehicles/CarController.h"
#include "game/framework/vehicles/car/BasicFunctions.h"

REGISTER_COMPONENT(DestructibleObject, Behaviour) {
    FIELDS(mainCarBody, autodetachablePart, fragilityMultiplier, maxMoveDelta, maxCollisionStrength,
           YforceDamp, demolutionRange, impactDirManipulator, damageLevel,
           minimunDamageIncrementToBeConsidered, basePosition, baseRotation, meshFilterList, sqrDemRange,
           destroyed, carControllerParent);
}

namespace {
constexpr float kFullDamage = 100.0f;
// Upward speed a detached part flies off with.
constexpr float kDetachLift = 10.0f;
}  // namespace

// ---- hooks ----

void DestructibleObject::Start() {
    // The mesh test comes first, so a main body with a mesh on its own object is also set up as a
    // single part, but without an added Rigidbody.
    if (GetComponent<::MeshFilter>()) {
        SetUpSinglePart();
    } else if (mainCarBody && GetComponent<::CarController>()) {
        std::vector<::MeshFilter*> filters;
        if (::Transform* body = foundation::BasicFunctions::GetTransformInChildsByName(transform(), "Body"))
            foundation::BasicFunctions::GetMeshFilterChildListInATransform(body, filters);
        meshFilterList.assign(filters.begin(), filters.end());
        carControllerParent = GetComponent<::CarController>();
    } else {
        SplitIntoParts();
        return;
    }
    sqrDemRange = demolutionRange * demolutionRange;
}

void DestructibleObject::Update() {
    // An intact part is put back at its rest pose each frame, whatever its own Rigidbody did. Once
    // destroyed it must be left free, or a dropped part could not fall away.
    if (destroyed || mainCarBody) return;
    transform()->SetLocalPosition(basePosition);
    transform()->SetLocalRotation(baseRotation);
}

void DestructibleObject::OnCollisionEnter(const ::Collision& collision) {
    if (!collision.collider || collision.contacts.empty()) return;
    ::CarController* other = car::BasicFunctions::GetParentCarController(collision.collider->transform());
    if (other && other == carControllerParent.get()) return;
    Vector3 velocity = collision.relativeVelocity;
    velocity.y *= YforceDamp;
    const ContactPoint& contact = collision.contacts.front();
    const Vector3 dir = (transform()->position() - contact.point).normalized();
    // Scales the speed by how well the normal lines up with the direction from contact to centre.
    // With velocity (0, 0, -30) and both directions (0, 0, -1), strength is 30: a dent force of 30
    // / 50 = 0.6 and, at fragility 1, 30 damage. A negative strength clamps to no dent.
    const float strength = velocity.magnitude() * Vector3::Dot(contact.normal, dir);
    OnMeshForce(contact.point, Mathf::Clamp01(strength / maxCollisionStrength));
    Hit(fragilityMultiplier, strength, "collision with " + gameObject()->name());
}

// ---- public operations ----

void DestructibleObject::Hit(float multiplier, float hitPower, const std::string& /*zone*/) {
    const float damage = multiplier * hitPower;
    // Small hits are dropped, not summed, so five hits of 9 leave damageLevel unchanged.
    if (damage < minimunDamageIncrementToBeConsidered) return;
    damageLevel += damage;
    // The steps below run once, on the hit that reaches full damage; later hits stop here until
    // Restore clears destroyed.
    if (damageLevel < kFullDamage || destroyed) {
        if (damageLevel > kFullDamage) damageLevel = kFullDamage;
        return;
    }
    destroyed = true;
    damageLevel = kFullDamage;
    if (mainCarBody && carControllerParent) carControllerParent->DestroyCar();
    if (autodetachablePart) Detach();
}

void DestructibleObject::OnMeshForce(const Vector4& originAndForce) {
    OnMeshForce(Vector3(originAndForce.x, originAndForce.y, originAndForce.z), originAndForce.w);
}

void DestructibleObject::OnMeshForce(const Vector3& origin, float force) {
    force = Mathf::Clamp01(force);
    for (const auto& filter : meshFilterList)
        if (filter) DentMesh(filter.get(), origin, force);
}

void DestructibleObject::Restore() {
    destroyed = false;
    damageLevel = 0.0f;
    // The world pose is kept here, and Update then moves the part to basePosition relative to the
    // car root. Comparing the objects keeps a main body from becoming its own parent.
    if (carControllerParent && carControllerParent->gameObject() != gameObject())
        transform()->SetParent(carControllerParent->transform(), true);
}

// ---- helpers ----

void DestructibleObject::SetUpSinglePart() {
    if (!GetComponent<::Collider>()) gameObject()->AddComponent<::BoxCollider>();
    if (!mainCarBody && !GetComponent<::Rigidbody>()) gameObject()->AddComponent<::Rigidbody>();
    basePosition = transform()->localPosition();
    baseRotation = transform()->localRotation();
    meshFilterList = {GetComponent<::MeshFilter>()};
    carControllerParent = car::BasicFunctions::GetParentCarController(transform());
}

void DestructibleObject::SplitIntoParts() {
    ::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        ::GameObject* child = own->GetChild(i)->gameObject();
        if (!child->GetComponent<::MeshFilter>()) continue;
        auto* part = child->AddComponent<::DestructibleObject>();
        // Only these two settings pass to the children; the others keep their defaults.
        part->autodetachablePart = autodetachablePart;
        part->fragilityMultiplier = fragilityMultiplier;
    }
    SetEnabled(false);
    Object::Destroy(this);
}

void DestructibleObject::DentMesh(::MeshFilter* filter, const Vector3& origin, float force) const {
    ::Mesh* mesh = filter->mesh();
    if (!mesh) return;
    const ::Transform* meshTransform = filter->transform();
    const Vector3 scale = transform()->localScale();
    const Quaternion toLocal = Quaternion::Inverse(transform()->rotation());
    std::vector<Vector3> vertices = mesh->vertices();
    for (Vector3& vertex : vertices) {
        const Vector3 world =
            meshTransform->position() + meshTransform->rotation() * Vector3::Scale(vertex, scale);
        const Vector3 away = world - origin;
        const float sqrDistance = away.sqrMagnitude();
        // Skipping at the edge also keeps a zero range out of the division below.
        if (sqrDistance >= sqrDemRange) continue;
        Vector3 centre = transform()->position() - world;
        centre.y = 0.0f;
        const float share = Mathf::Clamp01(sqrDistance / sqrDemRange);
        // The move fades with squared distance: 0.3 from the origin in a range of 0.5 gives a
        // share of 0.09 / 0.25 = 0.36, leaving 0.64 of the depth. With impactDirManipulator at 0
        // the push is straight away from the origin, at 1 horizontally toward the part's centre.
        const Vector3 move = Vector3::Slerp(away, centre, impactDirManipulator).normalized() * maxMoveDelta *
                             force * (1.0f - share);
        vertex += toLocal * move;
    }
    mesh->SetVertices(std::move(vertices));
    mesh->RecalculateBounds();
}

void DestructibleObject::Detach() {
    transform()->SetParent(nullptr, true);
    if (auto* body = GetComponent<::Rigidbody>())
        body->SetVelocity(body->velocity() + Vector3::up * kDetachLift);
}
