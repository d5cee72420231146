#include "game/npc/LocationDamage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/npc/AI.h"

REGISTER_COMPONENT(LocationDamage, Behaviour) {
    type.Field("AIComponent", &LocationDamage::AIComponent)
        .Field("damageForce", &LocationDamage::damageForce)
        .Field("damageMultiplier", &LocationDamage::damageMultiplier)
        .Field("brian", &LocationDamage::brian)
        .Field("scream", &LocationDamage::scream)
        .Field("screamState", &LocationDamage::screamState)
        .Field("myTransform", &LocationDamage::myTransform)
        .Field("thisRigidBody", &LocationDamage::thisRigidBody)
        .Field("granny", &LocationDamage::granny)
        .Field("sloMoKillChance", &LocationDamage::sloMoKillChance)
        .Field("sloMoTime", &LocationDamage::sloMoTime);
}
