/*
 * Gives the object's renderer a random main texture each time it is enabled, drawn from the first
 * three slots or, with cars set, from all thirteen.
 */
#include "game/menus/textures.h"

#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

REGISTER_COMPONENT(textures, Behaviour) {
    FIELDS(cars, texture1, texture2, texture3, texture4, texture5, texture6, texture7, texture8, texture9,
           texture10, texture11, texture12, texture13);
}

namespace {

constexpr int kPlainChoices = 3;

}  // namespace

void textures::OnEnable() {
    // The order matters: a draw below kPlainChoices has to land on texture1, texture2 or texture3.
    const Ref<Texture>* all[] = {&texture1,  &texture2,  &texture3, &texture4, &texture5,
                                 &texture6,  &texture7,  &texture8, &texture9, &texture10,
                                 &texture11, &texture12, &texture13};
    const int choices = cars ? static_cast<int>(std::size(all)) : kPlainChoices;
    // The upper bound is excluded, so a plain object draws 0 to 2.
    Texture* chosen = all[Random::Range(0, choices)]->get();
    auto* look = GetComponent<Renderer>();
    if (!look || !chosen) return;  // an empty slot keeps the look the object has
    look->material()->SetMainTexture(chosen);
}
