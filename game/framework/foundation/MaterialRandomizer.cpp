/*
 * Gives an object some variety when it wakes, or whenever RandomizeMaterial is called: a possible
 * flip along x, then a random pick from materialList.
 */
#include "game/framework/foundation/MaterialRandomizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/services/Debug.h"

REGISTER_COMPONENT(foundation::MaterialRandomizer, Behaviour) {
    FIELDS(materialList);
}

namespace foundation {

void MaterialRandomizer::RandomizeMaterial() {
    // The upper bound is exclusive, so 50 of the 100 possible values flip the object.
    if (Random::Range(0, 100) < 50) {
        Vector3 scale = transform()->localScale();
        scale.x = -scale.x;
        transform()->SetLocalScale(scale);
    }
    auto* renderer = GetComponent<Renderer>();
    // The flip above has already happened, so it stays even when no material can be set.
    if (!renderer || materialList.empty()) {
        Debug::Log("NOTE -> perhaps some work is not finished");
        return;
    }
    // The exclusive bound keeps the index within the list, which cannot be empty here.
    const int index = Random::Range(0, static_cast<int>(materialList.size()));
    renderer->SetMaterial(materialList[static_cast<size_t>(index)].get());
}

}  // namespace foundation
