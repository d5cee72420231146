/*
 * Each frame, measures how far its object is from the origin across the ground and, beyond the
 * threshold, subtracts that offset from the root objects outside one fixed layer. The carrier
 * shifts with them when it is a root, which brings it back over the origin and leaves distances
 * between moved objects unchanged.
 */
#include "game/player/WorldRecenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Terrain.h"

REGISTER_COMPONENT(WorldRecenter, Behaviour) {
    FIELDS(objects, threshold, refreshTerrain, worldRecenterTime);
}

namespace {

constexpr int kFixedLayer = 14;  // objects on this layer stay where they are

}  // namespace

void WorldRecenter::LateUpdate() {
    Vector3 offset = transform()->position();
    offset.y = 0.0f;
    if (offset.magnitude() <= threshold || Time::timeScale() <= 0.0f) return;
    worldRecenterTime = Time::time();
    ShiftRoots(offset);
    if (refreshTerrain) RefreshTerrain();
}

void WorldRecenter::ShiftRoots(const Vector3& offset) {
    objects.clear();
    for (Transform* t : Object::FindObjectsOfType<Transform>()) objects.emplace_back(t->gameObject());
    for (const Ref<GameObject>& go : objects) {
        Transform* t = go->transform();
        // Children follow their parent, so moving them as well would shift them twice.
        if (!t->parent() && go->layer() != kFixedLayer) t->SetPosition(t->position() - offset);
    }
}

void WorldRecenter::RefreshTerrain() const {
    Terrain* terrain = Terrain::activeTerrain();
    if (!terrain || !terrain->terrainData) return;
    terrain->terrainData->SetHeights(0, 0, {});
    terrain->Flush();
}
