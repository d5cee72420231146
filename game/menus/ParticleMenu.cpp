/*
 * Shows one particle example at a time as a fresh copy of its template. Start and the buttons go
 * through Navigate, which moves the index, destroys the last copy, spawns the next and updates the
 * gun and texts. Unset scene references are skipped, and an unset spawn location counts as the
 * origin.
 */
#include "game/menus/ParticleMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/services/Debug.h"

#include <string>
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ParticleMenu, Behaviour) {
    METHODS(Navigate);
    FIELDS(particleSystems, gunSceneObject, currentIndex, currentGO, spawnLocation, title, description,
           navigationDetails);
}

void ParticleMenu::Start() {
    if (particleSystems.empty()) {
        Debug::LogWarning("ParticleMenu: no particle examples to show");
        return;
    }
    Navigate(0);
    currentIndex = 0;
}

void ParticleMenu::Navigate(int i) {
    const int count = static_cast<int>(particleSystems.size());
    if (count == 0) return;
    // A C++ remainder keeps the sign of its left side, so count is added before the second one:
    // with 5 examples, index 0 and i = -1 give -1, then 4.
    currentIndex = ((currentIndex + i) % count + count) % count;
    if (currentGO) Destroy(currentGO.get());
    const ParticleExamples& shown = particleSystems[static_cast<size_t>(currentIndex)];
    const Vector3 base = spawnLocation ? spawnLocation->position() : Vector3::zero;
    currentGO = shown.particleSystemGO
                    ? Instantiate(shown.particleSystemGO.get(), base + shown.particlePosition,
                                  Quaternion::Euler(shown.particleRotation))
                    : nullptr;
    if (gunSceneObject) gunSceneObject->SetActive(shown.isWeaponEffect);
    if (title) title->text = shown.title;
    if (description) description->text = shown.description;
    if (navigationDetails)
        navigationDetails->text = std::to_string(currentIndex + 1) + " out of " + std::to_string(count);
}
