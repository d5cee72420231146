/*
 * Turns the scene's static colliders into bake input in world space. Collect walks the active
 * objects, lets LeftOut reject colliders that must not shape the mesh, takes the area from a
 * walkable marker on the object or above it, and passes the rest to AddCollider. That picks a
 * helper by the collider's concrete type, which applies the transform and appends the shape to the
 * input.
 */
#include "engine/navigation/NavMeshSourceCollector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/terrain/TerrainData.h"

namespace {

// Upper bound on terrain cells along one side after thinning.
constexpr int kMaxTerrainSamples = 512;

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}

bool LeftOut(const GameObject* go, const Collider& c) {
    if (!c.enabled() || c.isTrigger) return true;
    if (dynamic_cast<const CharacterController*>(&c) || dynamic_cast<const WheelCollider*>(&c)) return true;
    // Things that move must not cut a hole where they happened to stand at bake time. The lookups
    // include parents, so a collider on a child of a body is left out with it.
    return go->GetComponentInParent<Rigidbody>() || go->GetComponentInParent<NavMeshAgent>() ||
           go->GetComponentInParent<NavMeshObstacle>();
}

void AddBox(const BoxCollider& box, int area, NavMeshBuildInput& input) {
    input.AddBox(box.transform()->localToWorldMatrix(), box.center, box.size, area);
}

void AddSphere(const SphereCollider& sphere, int area, NavMeshBuildInput& input) {
    const Transform* t = sphere.transform();
    Vector3 s = t->lossyScale();
    // A sphere stays a sphere under uneven scale, so the largest axis counts: radius 1 at scale
    // (1, -3, 2) becomes 3.
    float scale = std::max(std::fabs(s.x), MaxAbs(s.y, s.z));
    input.AddSphere(t->TransformPoint(sphere.center), std::fabs(sphere.radius) * scale, area);
}

void AddCapsule(const CapsuleCollider& capsule, int area, NavMeshBuildInput& input) {
    const Transform* t = capsule.transform();
    const int axis = std::clamp(capsule.direction, 0, 2);
    Vector3 s = t->lossyScale();
    const float scales[3] = {s.x, s.y, s.z};
    const float axial = std::fabs(scales[axis]);
    const float radial = MaxAbs(scales[(axis + 1) % 3], scales[(axis + 2) % 3]);
    const float r = std::fabs(capsule.radius) * radial;
    // Distance from the centre to the middle of each round end: height 4 and radius 1 at scale 1
    // give 4 * 0.5 - 1 = 1. A height below the diameter gives 0, which leaves a sphere.
    const float half = std::max(0.0f, std::fabs(capsule.height) * axial * 0.5f - r);
    Vector3 local = axis == 0 ? Vector3::right : axis == 1 ? Vector3::up : Vector3::forward;
    Vector3 dir = t->rotation() * local;
    Vector3 c = t->TransformPoint(capsule.center);
    input.AddCapsule(c - dir * half, c + dir * half, r, area);
}

bool AddMesh(const MeshCollider& collider, int area, NavMeshBuildInput& input) {
    const Mesh* mesh = collider.sharedMesh;
    if (!mesh) return false;
    input.AddMesh(collider.transform()->localToWorldMatrix(), mesh->vertices(), mesh->triangles(), area);
    return true;
}

// The height grid as triangles, thinned out on big terrains: the voxel grid is coarser anyway.
bool AddTerrain(const TerrainCollider& collider, int area, NavMeshBuildInput& input) {
    const TerrainData* data = collider.terrainData;
    if (!data) return false;
    const int resolution = data->heightmapResolution();
    // Rounds the division up: 513 samples give step 1, 1025 give 2 and 2049 give 4.
    const int step = std::max(1, (resolution - 1 + kMaxTerrainSamples - 1) / kMaxTerrainSamples);
    const Vector3 size = data->size();
    const Vector3 origin = collider.transform()->position();
    const float denom = static_cast<float>(std::max(resolution - 1, 1));
    std::vector<int> columns;
    for (int x = 0; x < resolution - 1; x += step) columns.push_back(x);
    // Added by hand so that the mesh reaches the far edge when step does not divide the grid. With
    // 1000 samples the step is 2 and the list ends 996, 998, 999.
    columns.push_back(resolution - 1);
    auto point = [&](int x, int z) {
        return origin + Vector3(size.x * static_cast<float>(x) / denom, data->GetHeight(x, z),
                                size.z * static_cast<float>(z) / denom);
    };
    for (size_t j = 0; j + 1 < columns.size(); ++j)
        for (size_t i = 0; i + 1 < columns.size(); ++i) {
            int x0 = columns[i], x1 = columns[i + 1], z0 = columns[j], z1 = columns[j + 1];
            Vector3 a = point(x0, z0), b = point(x1, z0), c = point(x1, z1), d = point(x0, z1);
            // Both triangles share the diagonal from a to c, and their corner order makes the face
            // normals point up; swapping two corners would turn a face downwards.
            input.AddTriangle(a, d, c, area);
            input.AddTriangle(a, c, b, area);
        }
    return true;
}

}  // namespace

// Does not look at enabled or isTrigger; Collect filters those beforehand. A mesh or terrain
// collider without its asset adds nothing and gives false.
bool NavMeshSourceCollector::AddCollider(const Collider& c, int area, NavMeshBuildInput& input) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        AddBox(*box, area, input);
        return true;
    }
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        AddSphere(*sphere, area, input);
        return true;
    }
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        AddCapsule(*capsule, area, input);
        return true;
    }
    if (auto* mesh = dynamic_cast<const MeshCollider*>(&c)) return AddMesh(*mesh, area, input);
    if (auto* terrain = dynamic_cast<const TerrainCollider*>(&c)) return AddTerrain(*terrain, area, input);
    return false;
}

void NavMeshSourceCollector::Collect(NavMeshBuildInput& input) {
    for (GameObject* go : AllGameObjects()) {
        if (!go || !go->activeInHierarchy()) continue;
        for (Component* component : go->components()) {
            auto* collider = dynamic_cast<Collider*>(component);
            if (!collider || LeftOut(go, *collider)) continue;
            const NavMeshWalkable* walkable = go->GetComponentInParent<NavMeshWalkable>();
            // The result is ignored, so a collider of an unreadable shape is passed over silently.
            AddCollider(*collider, walkable ? walkable->area : NavMeshBuildInput::kObstacle, input);
        }
    }
}
