/*
 * Varies an object once, in Awake, by flipping it along x in about half the cases and giving its
 * renderer a random material from the list.
 */
#include "game/city/pedestrians/MaterialRandomizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/services/Debug.h"

REGISTER_COMPONENT(pedestrians::MaterialRandomizer, Behaviour) {
    FIELDS(materialList);
}

namespace pedestrians {

namespace {

constexpr int kPercent = 100;
constexpr int kMirrorBelow = 50;

}  // namespace

void MaterialRandomizer::Awake() {
    // Draws of 0 to 49 out of 0 to 99 mirror the object. This comes before the material checks, so
    // an object without materials can still be mirrored.
    if (Random::Range(0, kPercent) < kMirrorBelow) {
        Vector3 scale = transform()->localScale();
        scale.x = -scale.x;
        transform()->SetLocalScale(scale);
    }
    Renderer* renderer = GetComponent<Renderer>();
    if (materialList.empty() || !renderer) {
        Debug::Log("NOTE -> perhaps some work is not finished");
        return;
    }
    Material* pick =
        materialList[static_cast<size_t>(Random::Range(0, static_cast<int>(materialList.size())))].get();
    // An empty slot in the list can be drawn; the renderer then keeps its material.
    if (!pick) {
        Debug::Log("NOTE -> perhaps some work is not finished");
        return;
    }
    renderer->SetSharedMaterial(pick);
}

}  // namespace pedestrians
