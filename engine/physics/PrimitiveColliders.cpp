// Gives CreatePrimitive objects the collider that matches their shape.
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

void AddPrimitiveCollider(GameObject* go, PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            go->AddComponent<BoxCollider>();
            break;
        case PrimitiveType::Sphere:
            go->AddComponent<SphereCollider>();
            break;
        // A cylinder shares the capsule case, so its collider has rounded ends and not flat caps.
        case PrimitiveType::Capsule:
        case PrimitiveType::Cylinder:
            go->AddComponent<CapsuleCollider>();
            break;
        case PrimitiveType::Plane:
        case PrimitiveType::Quad: {
            // Flat shapes collide with their own mesh. Passing type on lets this one branch serve
            // both: a Plane gets the Plane mesh and a Quad gets the Quad mesh.
            auto* mc = go->AddComponent<MeshCollider>();
            mc->sharedMesh = Mesh::Primitive(type);
            // The mesh was set after the collider joined the world: rebuild it now.
            if (PhysicsWorld* world = PhysicsWorld::current(); world && mc->isActiveAndEnabled())
                world->SyncCollider(*mc);
            break;
        }
    }
}

// Exists for its side effect: the lambda runs during static initialisation and adds the function
// above to the builder list. Nothing reads the flag itself, hence maybe_unused.
[[maybe_unused]] const bool registered = [] {
    PrimitiveBuilders().push_back(&AddPrimitiveCollider);
    return true;
}();

}  // namespace
