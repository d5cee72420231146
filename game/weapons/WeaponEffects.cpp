/*
 * Turns weapon hits, shots and explosions into effects by moving a reused scene object to the spot
 * and switching it off and on. ImpactEffects takes a hit: the target's tag picks a row of
 * kSurfaces, the row gives the effect object and the sound list, special tags and one layer adjust
 * the result, and the clip plays at the hit point. Tracers and explosions skip the table and go
 * straight to their own objects. Start finds the player and weapon components and applies the
 * stored blood setting. The current weapon, effect and clip are kept in members between calls.
 */
#include "game/weapons/WeaponEffects.h"

#include <array>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/storage/KeyValueStore.h"
#include "game/StoreKeys.h"
#include "game/city/traffic/GenericTrafficVehicleImpostor.h"
#include "game/city/traffic/GenericTrafficVehicleImpostorCollisionHandler.h"
#include "game/menus/ProgressBarScript.h"
#include "game/npc/AI.h"
#include "game/npc/ExplosiveObject.h"
#include "game/npc/LocationDamage.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/PlayAudioAtPos.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

// Members are listed by identifier, so renaming or removing one in the class needs the same edit
// here.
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
    METHODS(ExplosionEffect);
}

namespace {

using Clips = std::vector<Ref<AudioClip>>;

// A target on this layer has its table effect replaced in ImpactEffects, whatever its tag; the
// sound still follows the tag.
constexpr int kCharacterLayer = 13;
// Slender's progress per point of the weapon's damage, by the stored level band.
constexpr float kSlenderEarly = 0.001f;
constexpr float kSlenderMiddle = 0.0001f;
constexpr float kSlenderLate = 0.00001f;
// Lowest levels of the middle and late bands: 1 to 10 is early, 11 to 20 middle, 21 and above
// late.
constexpr int kMiddleLevels = 11;
constexpr int kLateLevels = 21;
// A zero normal leaves the effect turned 1 degree about the vertical.
const Vector3 kNoNormalEuler(0.0f, 1.0f, 0.0f);

}  // namespace

// One row of the impact table: the effect object and the sound lists of a surface tag.
struct WeaponEffects::Surface {
    // Compared by content with literals in ImpactEffects, so changing a tag here means changing it
    // there too. An empty tag matches every target and has to stay last.
    std::string_view tag;
    // Pointers to members let one constant table serve every instance; the object or list is
    // looked up through `this` at the time of the hit.
    Ref<GameObject> WeaponEffects::*impact;
    Clips WeaponEffects::*melee;
    Clips WeaponEffects::*shot;
};

namespace {

using S = WeaponEffects;
// The first row whose tag matches wins; the last row serves every other tag.
const std::array<WeaponEffects::Surface, 11> kSurfaces{{
    {"Stone", &S::stoneImpact, &S::stoneImpactSoundsMelee, &S::stoneImpactSounds},
    {"Flesh", &S::fleshImpact, &S::fleshImpactSoundsMelee, &S::fleshImpactSounds},
    {"kid", &S::fleshImpact, &S::fleshImpactSoundsMelee, &S::fleshImpactSounds},
    {"Dirt", &S::dirtImpact, &S::defaultImpactSoundsMelee, &S::defaultImpactSounds},
    {"Wood", &S::woodImpact, &S::woodImpactSoundsMelee, &S::woodImpactSounds},
    {"Metal", &S::metalImpact, &S::metalImpactSoundsMelee, &S::metalImpactSounds},
    {"Slender", &S::fleshImpact, &S::fleshImpactSoundsMelee, &S::fleshImpactSounds},
    {"Glass", &S::glassImpact, &S::glassImpactSounds, &S::glassImpactSounds},
    {"Water", &S::waterImpact, &S::waterImpactSounds, &S::waterImpactSounds},
    {"Brian", &S::dirtImpact, &S::fleshImpactSoundsMelee, &S::fleshImpactSoundsMelee},
    {"", &S::metalImpact, &S::defaultImpactSoundsMelee, &S::defaultImpactSounds},
}};

}  // namespace

void WeaponEffects::Start() {
    // A playerObj that is already set skips the camera search, and the fps lookup with it.
    if (!playerObj) {
        GameObject* cam = GameObject::Find("Main Camera");
        CameraControl* control = cam ? cam->GetComponent<CameraControl>() : nullptr;
        if (control) playerObj = control->playerObj;
        if (playerObj) fps = playerObj->GetComponent<FPSPlayer>();
    }
    weaponObj = gameObject();
    PlayerWeaponsComponent = GetComponentInChildren<PlayerWeapons>(true);
    if (PlayerWeaponsComponent)
        WeaponBehaviorComponent = PlayerWeaponsComponent->CurrentWeaponBehaviorComponent;
    if (playerObj) FPSWalkerComponent = playerObj->GetComponent<FPSRigidBodyWalker>();
    // With the setting at 0, both gore references point at the metal effect, so later code needs
    // no check of its own. fleshImpact is untouched: a "Flesh" target outside the character layer
    // still shows it.
    if (KeyValueStore::GetInt(StoreKeys::kBlood) == 0) {
        explosiongore = metalImpact;
        bloodimpact = metalImpact;
    }
}

// Returns true on every path, even for a null collider, so the result does not tell whether
// anything was shown. Example: a shot at a "Flesh" target on layer 13 takes its clip from
// fleshImpactSounds, but shows bloodimpact, or metalImpact if ShowsMetal says so.
bool WeaponEffects::ImpactEffects(Collider* hitcol, const Vector3& hitPoint, bool NpcAttack, bool meleeAttack,
                                  const Vector3& rayNormal) {
    // Done before the null check, so even a call without a collider updates the weapon that
    // BulletTracers reads later.
    if (PlayerWeaponsComponent)
        WeaponBehaviorComponent = PlayerWeaponsComponent->CurrentWeaponBehaviorComponent;
    if (!hitcol) return true;
    GameObject& target = *hitcol->gameObject();
    const Surface& surface = SurfaceFor(target);
    if (surface.tag == "kid" && ProgressBarScript::Instance)
        ProgressBarScript::Instance->AddValuekid(kKidProgress);
    impactObj = this->*surface.impact;
    if (surface.tag == "Brian") {
        // The special character's sound is always the first flesh melee clip.
        if (!fleshImpactSoundsMelee.empty() && fleshImpactSoundsMelee[0])
            hitSound = fleshImpactSoundsMelee[0];
    } else {
        PickSound(meleeAttack ? this->*surface.melee : this->*surface.shot);
    }
    if (surface.tag == "Slender") AddSlenderProgress();
    if (surface.tag == "Brian") HitBrian(target);
    // Has to follow the table lookup, since it overrides the row's effect.
    if (target.layer() == kCharacterLayer) impactObj = ShowsMetal(target) ? metalImpact : bloodimpact;
    if (impactObj) {
        RestartEffect(impactObj.get());
        impactObj->transform()->SetPosition(hitPoint);
        // Turns the effect's up axis onto the surface normal; a floor normal of (0, 1, 0)
        // therefore gives no rotation. A zero normal has no direction to align with and takes the
        // fixed angle.
        impactObj->transform()->SetRotation(rayNormal == Vector3::zero
                                                ? Quaternion::Euler(kNoNormalEuler)
                                                : Quaternion::FromToRotation(Vector3::up, rayNormal));
    }
    hitVolumeAmt = ImpactVolume(NpcAttack);
    // A surface whose list never yielded a clip stays silent rather than playing nothing.
    if (hitSound)
        PlayAudioAtPos::PlayClipAt(hitSound.get(), hitPoint, hitVolumeAmt, 1.0f, 1.0f, kImpactMinDistance,
                                   kImpactMaxDistance);
    return true;
}

// The empty tag of the last row ends the loop at the latest, so an unlisted tag gets metalImpact
// with the default sounds. The return after the loop only gives the function a value on every
// path.
const WeaponEffects::Surface& WeaponEffects::SurfaceFor(const GameObject& target) const {
    for (const Surface& s : kSurfaces)
        if (s.tag.empty() || target.CompareTag(s.tag)) return s;
    return kSurfaces.back();
}

// An empty list, or one whose first entry is null, leaves hitSound as it was. Later entries are
// not checked, and a null one drawn here makes the hit silent.
void WeaponEffects::PickSound(const Clips& list) {
    if (list.empty() || !list[0]) return;
    hitSound = list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

// Adds damage times the factor of the stored level's band. For 50 damage, level 5 adds 0.05, level
// 15 adds 0.005 and level 25 adds 0.0005; a level below 1 adds nothing.
void WeaponEffects::AddSlenderProgress() const {
    if (!ProgressBarScript::Instance || !WeaponBehaviorComponent) return;
    const int level = KeyValueStore::GetInt(StoreKeys::kLevelUnlock);
    if (level < 1) return;
    // The highest band is tested first, because a level of 21 or more also passes the middle test.
    const float perPoint = level >= kLateLevels     ? kSlenderLate
                           : level >= kMiddleLevels ? kSlenderMiddle
                                                    : kSlenderEarly;
    ProgressBarScript::Instance->AddValue(static_cast<float>(WeaponBehaviorComponent->damage) * perPoint);
}

// The AI is looked up on the parent of the hit object, while LocationDamage is looked up on the
// hit object itself. Either may be absent without stopping the other step.
void WeaponEffects::HitBrian(GameObject& target) const {
    Transform* parent = target.transform()->parent();
    if (AI* ai = parent ? parent->gameObject()->GetComponent<AI>() : nullptr) {
        ai->SetEnabled(true);
        ai->brian = true;
    }
    if (auto* part = target.GetComponent<LocationDamage>()) part->hitbrian();
}

bool WeaponEffects::ShowsMetal(const GameObject& target) const {
    if (target.GetComponent<GenericTrafficVehicleImpostor>() ||
        target.GetComponent<GenericTrafficVehicleImpostorCollisionHandler>() || target.CompareTag("vehicle"))
        return true;
    const auto* explosive = target.GetComponent<ExplosiveObject>();
    // An explosive with vip set falls through to the blood effect, unless one of the vehicle
    // checks above already matched.
    return explosive && !explosive->vip;
}

// The order of the tests matters: a semi-automatic weapon with 8 projectiles gets kPelletVolume,
// because the projectile count is tested before semiAuto.
float WeaponEffects::ImpactVolume(bool NpcAttack) const {
    const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    if (NpcAttack || !weapon || weapon->meleeActive) return 1.0f;
    if (weapon->projectileCount > 1) return kPelletVolume;
    return weapon->semiAuto ? 1.0f : kAutomaticVolume;
}

void WeaponEffects::BulletTracers(const Vector3& direction, const Vector3& position, float tracerDist,
                                  float /*tracerDistSwim*/, bool isPlayer) {
    // Uses the weapon cached by Start or the latest ImpactEffects call. Without one the view
    // counts as first person, so the player's shot gets playerTracerParticles.
    const WeaponBehavior* weapon = WeaponBehaviorComponent.get();
    const bool thirdPerson = weapon && weapon->MouseLookComponent && weapon->MouseLookComponent->thirdPerson;
    PlaceTracer(isPlayer && !thirdPerson ? playerTracerParticles.get() : npcTracerParticles.get(), direction,
                position, tracerDist);
}

void WeaponEffects::BulletTracers2(const Vector3& direction, const Vector3& position, float tracerDist,
                                   float /*tracerDistSwim*/, bool /*isPlayer*/) {
    PlaceTracer(npc2TracerParticles.get(), direction, position, tracerDist);
}

void WeaponEffects::PlaceTracer(GameObject* tracer, const Vector3& direction, const Vector3& position,
                                float tracerDist) {
    tracerParticles = tracer;
    if (!tracer) return;
    // tracerDist is a true distance only if direction has unit length: from the origin along (0,
    // 0, 1), a value of 2 puts the tracer at (0, 0, 2).
    tracer->transform()->SetPosition(position + direction * tracerDist);
    tracer->transform()->SetRotation(Quaternion::FromToRotation(Vector3::forward, direction));
    // Restarted last, so the tracer becomes active already in its new place and rotation.
    RestartEffect(tracer);
}

void WeaponEffects::ExplosionEffect(const Vector3& position) {
    if (!explosion) return;
    explosion->transform()->SetPosition(position);
    RestartEffect(explosion.get());
}

void WeaponEffects::RestartEffect(GameObject* effect) {
    if (!effect) return;
    // Switching off first gives an effect that is still active a fresh activation. As each object
    // is shared, a new hit cuts short the one before.
    effect->SetActive(false);
    effect->SetActive(true);
}

// Toggles just the AudioSource, leaving the explosion object's position and active state alone.
void WeaponEffects::RestartExplosionSound() const {
    AudioSource* sound = explosion ? explosion->GetComponent<AudioSource>() : nullptr;
    if (!sound) return;
    sound->SetEnabled(false);
    sound->SetEnabled(true);
}
