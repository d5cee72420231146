/*
 * Gives an enemy its random look in one pass, run from Awake. The enemy is turned first, then this
 * object is mirrored about half of the time, and last one material and one mesh are drawn
 * independently for baseMesh. Without baseMesh only the turn happens, and if either list is empty
 * neither a material nor a mesh is set.
 */
#include "game/framework/combat/EnemyRandomizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/services/Debug.h"

REGISTER_COMPONENT(EnemyRandomizer, Behaviour) {
    FIELDS(baseEnemy, baseMesh, materialList, meshList);
}

namespace {

constexpr int kFullTurn = 360;
constexpr int kPercent = 100;
constexpr int kMirrorBelow = 50;

// The list must not be empty, which RandomizeEnemy checks first. The index relies on Range leaving
// out its upper bound: three entries give 0, 1 or 2.
template <class T>
T* Pick(const std::vector<Ref<T>>& list) {
    return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))].get();
}

}  // namespace

void EnemyRandomizer::RandomizeEnemy() {
    if (baseEnemy)
        baseEnemy->transform()->Rotate(Vector3::up * static_cast<float>(Random::Range(0, kFullTurn)));
    if (!baseMesh) return;
    if (Random::Range(0, kPercent) < kMirrorBelow) {
        Vector3 scale = transform()->localScale();
        scale.x = -scale.x;
        transform()->SetLocalScale(scale);
    }
    if (materialList.empty() || meshList.empty()) {
        Debug::Log("NOTE -> perhaps some work is not finished");
        return;
    }
    if (auto* renderer = baseMesh->GetComponent<Renderer>()) renderer->SetSharedMaterial(Pick(materialList));
    ::Mesh* mesh = Pick(meshList);
    // A skinned renderer wins, and the mesh filter is tried only when there is none.
    if (auto* skinned = baseMesh->GetComponent<SkinnedMeshRenderer>())
        skinned->sharedMesh = mesh;
    else if (auto* filter = baseMesh->GetComponent<MeshFilter>())
        filter->sharedMesh = mesh;
}
