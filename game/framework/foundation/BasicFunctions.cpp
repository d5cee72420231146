/*
 * Helpers for transform trees, physics bodies, sounds and small calculations, with no state kept
 * here between calls. Work on a whole tree goes through ForEachInHierarchy, which hands objects to
 * a visitor from the root down and lets the visitor's result decide whether to go below the
 * current one. The parent lookups climb the other way. The velocity setters with a radius share
 * PushBodiesNear, and the shadow switches first collect their renderers with GetAllChildRenderers.
 */
#include "game/framework/foundation/BasicFunctions.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/services/Screen.h"
#include "game/framework/foundation/GenericMainCharacter.h"
#include "game/framework/foundation/GenericVehicleController.h"

REGISTER_COMPONENT(foundation::BasicFunctions, Behaviour) {}

namespace foundation {

namespace {
constexpr int kMilesDigits = 4;

// The search starts at `t` itself, so a component on the same object wins over one further up. A
// null `t`, or a chain without the component, gives null.
template <class T>
T* ParentComponent(Transform* t) {
    for (; t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

// The push shared by the radius overloads: along o → p, or o → each body when `towardsOwnPosition`.
void PushBodiesNear(Transform* src, const Vector3& o, const Vector3& p, float speed, float r,
                    bool basedOnRadious, bool towardsOwnPosition) {
    BasicFunctions::ForEachInHierarchy(src, [&](Transform* t) {
        Rigidbody* body = t->gameObject()->GetComponent<Rigidbody>();
        // Returning true skips this object but still looks at its children, which may carry bodies
        // of their own.
        if (!body || body->isKinematic) return true;
        const Vector3 position = t->position();
        // The distance is measured from `p`, not from `o`, and a body exactly `r` away is left
        // out.
        if (basedOnRadious && Vector3::Distance(position, p) >= r) return true;
        const Vector3 end = towardsOwnPosition ? position : p;
        // The new velocity replaces the old one. With `o` at the origin, an end of (0, 0, 5) and a
        // speed of 10, the body moves at (0, 0, 10).
        body->SetVelocity(speed * (end - o).normalized());
        // Stops the walk below a pushed body, so bodies nested under it keep their velocity. Its
        // siblings are still visited.
        return false;
    });
}
}  // namespace

// Visits parents before their children, starting with the root itself. A visitor that returns
// false cuts off only the branch below that object; it does not end the walk. A null root does
// nothing.
void BasicFunctions::ForEachInHierarchy(Transform* root, const std::function<bool(Transform*)>& visit) {
    if (!root || !visit(root)) return;
    // Copied: a visitor may reparent or destroy.
    const std::vector<Transform*> children = root->children();
    for (Transform* child : children) ForEachInHierarchy(child, visit);
}

Transform* BasicFunctions::GetTransformInChildsByName(Transform* mainTransform, std::string_view name) {
    Transform* found = nullptr;
    ForEachInHierarchy(mainTransform, [&](Transform* t) {
        // Returning false cannot end the whole walk, so siblings still waiting are turned away
        // here. This keeps the first match in visiting order, which may be the root itself.
        if (found) return false;
        if (t->gameObject()->name() == name) found = t;
        return !found;
    });
    return found;
}

GameObject* BasicFunctions::GetSceneObjectInChildsByName(Transform* mainTransform, std::string_view name) {
    Transform* t = GetTransformInChildsByName(mainTransform, name);
    return t ? t->gameObject() : nullptr;
}

::GenericMainCharacter* BasicFunctions::GetParentGenericMainCharacter(Transform* t) {
    return ParentComponent<::GenericMainCharacter>(t);
}

::GenericVehicleController* BasicFunctions::GetParentGenericVehicleController(Transform* t) {
    return ParentComponent<::GenericVehicleController>(t);
}

// The whole name has to match, including case, so a name with a suffix added is not recognised.
bool BasicFunctions::GetIsMainCharacter(std::string_view name) {
    return name == "MainCharacter" || name == "CharacterRigidBody";
}

// The name is the key: as long as the object can be found by it, repeated calls give back the same
// container.
GameObject* BasicFunctions::CreateContainerIfNotExists(const std::string& name) {
    if (GameObject* existing = GameObject::Find(name)) return existing;
    return GameObject::Create(name);
}

// The centre of the box around the targets, not their average: x positions of 0, 1 and 10 give 5,
// where an average would give 3.67. Null entries are skipped, and a list without valid targets
// gives zero.
Vector3 BasicFunctions::GetCentroid(const std::vector<Transform*>& targets) {
    bool any = false;
    Vector3 low;
    Vector3 high;
    for (Transform* t : targets) {
        if (!t) continue;
        const Vector3 p = t->position();
        // The first valid target sets both corners. Starting from the default vectors instead
        // would stretch the box to the origin.
        low = any ? Vector3::Min(low, p) : p;
        high = any ? Vector3::Max(high, p) : p;
        any = true;
    }
    return any ? (low + high) * 0.5f : Vector3::zero;
}

// Freezes the bodies and switches off solid colliders, while triggers stay on and can still
// detect. ActivateChildsRigidBody is the counterpart.
void BasicFunctions::DeactivateChildsRigidBody(Transform* src) {
    ForEachInHierarchy(src, [](Transform* t) {
        GameObject* go = t->gameObject();
        if (Rigidbody* body = go->GetComponent<Rigidbody>()) body->isKinematic = true;
        if (Collider* collider = go->GetComponent<Collider>(); collider && !collider->isTrigger)
            collider->SetEnabled(false);
        return true;
    });
}

// No earlier state is remembered, so a body that was kinematic before the deactivation also comes
// out as dynamic.
void BasicFunctions::ActivateChildsRigidBody(Transform* src) {
    ForEachInHierarchy(src, [](Transform* t) {
        GameObject* go = t->gameObject();
        if (Rigidbody* body = go->GetComponent<Rigidbody>()) body->isKinematic = false;
        if (Collider* collider = go->GetComponent<Collider>(); collider && !collider->isTrigger)
            collider->SetEnabled(true);
        return true;
    });
}

void BasicFunctions::StopChildsRigidBody(Transform* src) {
    ForEachInHierarchy(src, [](Transform* t) {
        if (Rigidbody* body = t->gameObject()->GetComponent<Rigidbody>()) {
            // This is a lasting change: the body spins without angular drag after it moves again,
            // until something sets the value anew.
            body->angularDrag = 0.0f;
            body->SetVelocity(Vector3::zero);
            body->SetAngularVelocity(Vector3::zero);
        }
        return true;
    });
}

void BasicFunctions::AddExtraVelocityToAllChilds(Transform* src, const Vector3& velocity) {
    ForEachInHierarchy(src, [&](Transform* t) {
        Rigidbody* body = t->gameObject()->GetComponent<Rigidbody>();
        // Adding to the present velocity keeps the parts' motion relative to each other, as when a
        // moving object breaks up.
        if (body && !body->isKinematic) body->SetVelocity(body->velocity() + velocity);
        return true;
    });
}

void BasicFunctions::SetVelocityToAllChildsInRadiusOfPosition(Transform* src, const Vector3& o,
                                                              const Vector3& p, float speed, float r) {
    // The direction runs from `o` to `p` for all bodies reached, so they fly off in parallel at
    // the same speed.
    PushBodiesNear(src, o, p, speed, r, true, false);
}

void BasicFunctions::SetVelocityToAllChildsInRadiusOfScale(Transform* src, const Vector3& o, const Vector3& p,
                                                           float speed, float r) {
    PushBodiesNear(src, o, p, speed, r, true, false);
}

void BasicFunctions::SetVelocityToAllChildsInRadiusOfPosition(Transform* src, const Vector3& o,
                                                              const Vector3& p, float speed, float r,
                                                              bool basedOnRadious) {
    // Here the direction runs from `o` to the body's own position, so the bodies scatter. With
    // `basedOnRadious` false the distance is not checked, and `p` and `r` have no effect.
    PushBodiesNear(src, o, p, speed, r, basedOnRadious, true);
}

void BasicFunctions::IgnoreCollisions(Collider* collA, Collider* collB) {
    if (collA && collB && collA->enabled() && collB->enabled()) Physics::IgnoreCollision(collA, collB, true);
}

// `state` says whether the colliders should meet: false makes the pairs ignore each other, true
// lets them collide again.
void BasicFunctions::IgnoreCollisionsWith(Transform* src, Collider* toIgnore, bool state) {
    if (!toIgnore) return;
    ForEachInHierarchy(src, [&](Transform* t) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return true;
        for (Collider* collider : go->GetComponents<Collider>()) {
            // Pairs with a disabled or inactive side are passed over, so this has to be called
            // again for colliders that are switched on later.
            if (collider->enabled() && toIgnore->enabled() && toIgnore->gameObject()->activeInHierarchy())
                Physics::IgnoreCollision(collider, toIgnore, !state);
        }
        return true;
    });
}

void BasicFunctions::SetIgnoreRaycastLayer(GameObject* go) {
    if (go) go->SetLayer(Layers::NameToLayer("Ignore Raycast"));
}

void BasicFunctions::SetIgnoreRaycastLayerForAllChildBoxCollidersInside(Transform* src) {
    ForEachInHierarchy(src, [](Transform* t) {
        if (t->gameObject()->GetComponent<BoxCollider>()) SetIgnoreRaycastLayer(t->gameObject());
        return true;
    });
}

void BasicFunctions::DestroyAllChildsCollidersThatNotAreTriggers(Transform* src) {
    ForEachInHierarchy(src, [](Transform* t) {
        Collider* collider = t->gameObject()->GetComponent<Collider>();
        if (collider && !collider->isTrigger) Object::DestroyImmediate(collider);
        return true;
    });
}

// Results are appended and the list is not cleared, so several trees can be collected into one
// list.
void BasicFunctions::GetAllChildRenderers(Transform* src, std::vector<Renderer*>& rendererList) {
    ForEachInHierarchy(src, [&](Transform* t) {
        if (Renderer* renderer = t->gameObject()->GetComponent<Renderer>()) rendererList.push_back(renderer);
        return true;
    });
}

void BasicFunctions::GetMeshFilterChildListInATransform(Transform* t,
                                                        std::vector<MeshFilter*>& meshFilterList) {
    ForEachInHierarchy(t, [&](Transform* each) {
        if (MeshFilter* filter = each->gameObject()->GetComponent<MeshFilter>())
            meshFilterList.push_back(filter);
        return true;
    });
}

void BasicFunctions::DisableReceiveShadowsForAllInside(Transform* t) {
    std::vector<Renderer*> renderers;
    GetAllChildRenderers(t, renderers);
    for (Renderer* renderer : renderers) renderer->receiveShadows = false;
}

void BasicFunctions::DisableCastShadowsForAllInside(Transform* t) {
    std::vector<Renderer*> renderers;
    GetAllChildRenderers(t, renderers);
    for (Renderer* renderer : renderers) renderer->SetCastShadows(false);
}

// Draws the space swept by a capsule as a box. The caller keeps `shape` between calls: a null one
// is created and handed back through the reference, and later calls only move and resize it.
void BasicFunctions::RenderVolume(Transform*& shape, const Vector3& p1, const Vector3& p2, float radius,
                                  const Vector3& dir, float distance) {
    if (!shape) {
        GameObject* cube = GameObject::CreatePrimitive(PrimitiveType::Cube);
        // The cube is for display only; with its collider left on, it would get in the way of
        // physics queries.
        if (Collider* collider = cube->GetComponent<Collider>()) Object::DestroyImmediate(collider);
        shape = cube->transform();
    }
    const Vector3 unitDir = dir.normalized();
    // A radius of 0.5, ends 2 apart and a distance of 3 give a box of 1 × 3 × 4. The radius is
    // added at both ends of the height and the depth.
    shape->SetLocalScale(
        Vector3(2.0f * radius, 2.0f * radius + (p2 - p1).magnitude(), 2.0f * radius + distance));
    // Halfway between the capsule's middle at the start and at the end of the sweep. Ends at (0,
    // 0, 0) and (0, 2, 0), moved 3 along z, give (0, 1, 1.5).
    shape->SetPosition((p1 + p2 + unitDir * distance) * 0.5f);
    shape->SetRotation(Quaternion::LookRotation(dir, p2 - p1));
    if (Renderer* renderer = shape->gameObject()->GetComponent<Renderer>()) renderer->SetEnabled(true);
}

// The source holds one clip, so a new sound takes the place of the last. Volume and clip are
// stored even when the source is inactive and nothing is played.
void BasicFunctions::PlaySound(AudioSource* source, AudioClip* sound, float volume) {
    if (!source) return;
    source->volume = volume;
    source->clip = sound;
    if (source->isActiveAndEnabled()) source->Play();
}

void BasicFunctions::StopSound(AudioSource* source) {
    if (source) source->Stop();
}

float BasicFunctions::GetAspectRatio() {
    const int height = Screen::height();
    // The casts keep the fraction, so 1920 by 1080 gives 1.78 and not 1. A height of 0 yields 1 in
    // place of a division by zero.
    return height > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(height) : 1.0f;
}

// Treats the vectors as points and measures the line from the first to the second against the x
// axis, negative when it goes down. From (1, 0, 0) to (1, -1, 0) the result is -90.
float BasicFunctions::GetAngleBetweenTwoVector(const Vector3& vec1, const Vector3& vec2) {
    const float angle = Vector3::Angle(Vector3::right, vec2 - vec1);
    return vec2.y < vec1.y ? -angle : angle;
}

std::string BasicFunctions::GetStringNormalizedCounterForMiles(int counter) {
    std::string digits = std::to_string(counter);
    if (counter < 0) return "000" + digits;
    // Pads short numbers and leaves longer ones whole: 42 becomes 0042, while 12345 stays as it
    // is.
    if (static_cast<int>(digits.size()) < kMilesDigits)
        digits.insert(0, static_cast<size_t>(kMilesDigits) - digits.size(), '0');
    return digits;
}

}  // namespace foundation
