/*
 * Answers each use with a rattle for each lock set or, with neither set, a swing. A swing plays
 * the clip and sound for the new direction, flips open and starts retard().
 */
#include "game/player/opendoor.h"

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/player/ColliderLock.h"
#include "game/player/PlayAudioAtPos.h"

REGISTER_COMPONENT(opendoor, Behaviour) {
    FIELDS(myTransform, open, key, code, openSound, closeSound, closedSound, unlock);
    METHODS(PickUpItem, retard);
}

namespace {
constexpr float kSoundVolume = 0.75f;
constexpr float kSpatialBlend = 1.0f;
constexpr const char* kOpenClip = "FPH_Door_Open";
constexpr const char* kCloseClip = "FPH_Door_Close";
}  // namespace

void opendoor::Start() {
    myTransform = transform();
}

void opendoor::PickUpItem(GameObject* /*user*/) {
    // The locks are tested separately, so a door with both plays closedSound twice, while either
    // one alone prevents the swing.
    if (key) Play(closedSound.get());
    if (!key && !code) {
        Animation* anim = GetComponent<Animation>();
        // Clip and sound are both chosen from the state before the use, so open may flip only
        // after them.
        const char* clip = open ? kCloseClip : kOpenClip;
        if (anim && anim->GetClip(clip)) anim->Play(clip);
        Play(open ? closeSound.get() : openSound.get());
        open = !open;
        StartRoutine(retard());
    }
    if (code) Play(closedSound.get());
}

Routine opendoor::retard() {
    return ColliderLock::Hold(GetComponent<Collider>());
}

void opendoor::Play(AudioClip* clip) const {
    if (clip) PlayAudioAtPos::PlayClipAt(clip, transform()->position(), kSoundVolume, kSpatialBlend);
}
