#include "game/menus/ParticleMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ParticleMenu, Behaviour) {
    FIELDS(particleSystems, gunSceneObject, currentIndex, currentGO, spawnLocation, title, description,
           navigationDetails);
}
