/*
 * Passes hits on the framework enemy to the GenericIndividual found on the same object.
 * StartExtended caches that component, so it has to run before a hit can arrive. The shot and kill
 * callbacks both end in ForwardHit, which chooses the damage and calls ReceiveHit.
 */
#include "game/city/pedestrians/AnimatedPedestrian.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/framework/foundation/GenericWeaponBase.h"

REGISTER_COMPONENT(AnimatedPedestrian, GenericEnemy) {
    FIELDS(actualPedestrianIndividual);
}

namespace {

constexpr const char* kPedestrianName = "PEDESTRIAN";

}  // namespace

void AnimatedPedestrian::StartExtended() {
    // This may be null when the object has no GenericIndividual; ForwardHit then drops the hit.
    actualPedestrianIndividual = GetComponent<GenericIndividual>();
    manualEnemy = true;
    hudName = kPedestrianName;
    if (actualPedestrianIndividual) actualPedestrianIndividual->hudName = kPedestrianName;
}

void AnimatedPedestrian::GetShootedExtendedEvenMore(GenericWeaponBase* actualWeapon, Vector3 o, Vector3 p,
                                                    float strikeSpeed, float /*lifeDamage*/) {
    ForwardHit(actualWeapon, o, p, strikeSpeed);
}

void AnimatedPedestrian::KillExtended(GenericWeaponBase* actualWeapon, Vector3 o, Vector3 p,
                                      float strikeSpeed, bool /*forceEnemyExplosion*/) {
    ForwardHit(actualWeapon, o, p, strikeSpeed);
}

// The pedestrian's own life decides; the framework's damage value is not used. A body takes no hits.
void AnimatedPedestrian::ForwardHit(GenericWeaponBase* actualWeapon, Vector3 o, Vector3 p,
                                    float strikeSpeed) {
    GenericIndividual* pedestrian = actualPedestrianIndividual.get();
    if (!pedestrian || pedestrian->GetDead()) return;
    // A null weapon costs the fixed 100, so the pointer is read only when there is one. A weapon
    // with damage 30 takes 30, whatever lifeDamage the framework passed.
    const float damage = actualWeapon ? actualWeapon->damage : kDamageWithoutWeapon;
    pedestrian->ReceiveHit(actualWeapon, o, p, damage, strikeSpeed);
}
