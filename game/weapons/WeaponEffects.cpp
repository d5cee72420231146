#include "game/weapons/WeaponEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

REGISTER_COMPONENT(WeaponEffects, Behaviour) {
    FIELDS(PlayerWeaponsComponent, WeaponBehaviorComponent, FPSWalkerComponent, weaponObj, dirtImpact,
           metalImpact, woodImpact, waterImpact, glassImpact, fleshImpact, stoneImpact, explosion,
           explosiongore, money, time, bloodimpact, bloodimpactNPC, impactObjID, impactObj,
           npcTracerParticles, npc2TracerParticles, playerTracerParticles, tracerParticles, dirtMarksID,
           metalMarksID, woodMarksID, glassMarksID, stoneMarksID, dirtMarksMeleeID, metalMarksMeleeID,
           woodMarksMeleeID, markObjID, defaultImpactSounds, metalImpactSounds, woodImpactSounds,
           waterImpactSounds, glassImpactSounds, fleshImpactSounds, stoneImpactSounds,
           defaultImpactSoundsMelee, metalImpactSoundsMelee, woodImpactSoundsMelee, fleshImpactSoundsMelee,
           stoneImpactSoundsMelee, playerObj, fps, hitSound, hitVolumeAmt);
}

// minimal until the damage code lands
void WeaponEffects::BulletTracers2(const Vector3& direction, const Vector3& position, float tracerDist, float,
                                   bool) {
    tracerParticles = npc2TracerParticles;
    GameObject* tracer = tracerParticles;
    if (!tracer) return;
    tracer->transform()->SetPosition(position + direction * tracerDist);
    tracer->transform()->SetRotation(Quaternion::FromToRotation(Vector3::forward, direction));
    tracer->SetActive(false);
    tracer->SetActive(true);
}
// end of the minimal block
