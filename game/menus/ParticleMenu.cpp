#include "game/menus/ParticleMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ParticleMenu, Behaviour) {
    type.Field("particleSystems", &ParticleMenu::particleSystems)
        .Field("gunSceneObject", &ParticleMenu::gunSceneObject)
        .Field("currentIndex", &ParticleMenu::currentIndex)
        .Field("currentGO", &ParticleMenu::currentGO)
        .Field("spawnLocation", &ParticleMenu::spawnLocation)
        .Field("title", &ParticleMenu::title)
        .Field("description", &ParticleMenu::description)
        .Field("navigationDetails", &ParticleMenu::navigationDetails);
}
