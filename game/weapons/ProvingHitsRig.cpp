/*
 * On waking, fills the gaps in the weapon root's WeaponEffects from a template, adding that
 * component first when the root has none. The root is reached through the CameraControl on the
 * object named "Main Camera". The merge goes field by field, so a root that brings its own metal
 * impact but no wood impact keeps the first and receives the second.
 */
#include "game/weapons/ProvingHitsRig.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/Debug.h"
#include "game/player/CameraControl.h"
#include "game/weapons/WeaponEffects.h"

REGISTER_COMPONENT(ProvingHitsRig, Behaviour) {
    FIELDS(effects);
}

namespace {

template <class T>
void Fill(T& target, const T& source) {
    if (!target) target = source;
}

// A list is taken whole or left alone: a target holding one clip keeps just that one, even if the
// source has five.
template <class T>
void FillList(std::vector<T>& target, const std::vector<T>& source) {
    if (target.empty()) target = source;
}

}  // namespace

void ProvingHitsRig::Awake() {
    GameObject* cam = GameObject::Find("Main Camera");
    CameraControl* control = cam ? cam->GetComponent<CameraControl>() : nullptr;
    // This check comes before any change, so a missing piece leaves the root without a newly
    // added, empty component.
    if (!effects || !control || !control->weaponObj) {
        Debug::LogWarning(
            "ProvingHitsRig: no effects template or no weapon root under \"Main Camera\"; hits show no "
            "effects");
        return;
    }
    GameObject* root = control->weaponObj.get();
    WeaponEffects* fx = root->GetComponent<WeaponEffects>();
    if (!fx) fx = root->AddComponent<WeaponEffects>();
    const WeaponEffects& t = *effects;
    // A field of WeaponEffects named in neither of these two loops is not carried over, so a new
    // effect has to be added here as well. The braces need members of one type, hence a separate
    // loop for the sound lists.
    for (auto obj : {&WeaponEffects::dirtImpact, &WeaponEffects::metalImpact, &WeaponEffects::woodImpact,
                     &WeaponEffects::waterImpact, &WeaponEffects::glassImpact, &WeaponEffects::fleshImpact,
                     &WeaponEffects::stoneImpact, &WeaponEffects::explosion, &WeaponEffects::explosiongore,
                     &WeaponEffects::money, &WeaponEffects::time, &WeaponEffects::bloodimpact,
                     &WeaponEffects::bloodimpactNPC, &WeaponEffects::npcTracerParticles,
                     &WeaponEffects::npc2TracerParticles, &WeaponEffects::playerTracerParticles})
        Fill(fx->*obj, t.*obj);
    for (auto list : {&WeaponEffects::defaultImpactSounds, &WeaponEffects::metalImpactSounds,
                      &WeaponEffects::woodImpactSounds, &WeaponEffects::waterImpactSounds,
                      &WeaponEffects::glassImpactSounds, &WeaponEffects::fleshImpactSounds,
                      &WeaponEffects::stoneImpactSounds, &WeaponEffects::defaultImpactSoundsMelee,
                      &WeaponEffects::metalImpactSoundsMelee, &WeaponEffects::woodImpactSoundsMelee,
                      &WeaponEffects::fleshImpactSoundsMelee, &WeaponEffects::stoneImpactSoundsMelee})
        FillList(fx->*list, t.*list);
}
