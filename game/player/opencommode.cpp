/*
 * Looks up the object's own name in a table, and the row's kind decides what a use does. Clips
 * play on the parent's Animation, while sounds play at this object's position. All kinds share the
 * open flag, and each use that changes it also starts retard().
 */
#include "game/player/opencommode.h"

#include <string_view>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/player/ColliderLock.h"
#include "game/player/PlayAudioAtPos.h"

REGISTER_COMPONENT(opencommode, Behaviour) {
    FIELDS(myTransform, open, pickupSound, fullSound, closeSound);
    METHODS(PickUpItem, retard);
}

namespace {

constexpr float kSoundVolume = 0.75f;
constexpr float kClosetVolume = 1.0f;
constexpr float kSpatialBlend = 1.0f;

// Toggle flips on each use. OpenOnce and OpenOnceUntag never go back, and the latter also changes
// the object's tag. Remote plays no clip at all.
enum class Kind { Toggle, OpenOnce, OpenOnceUntag, Remote };

struct Row {
    std::string_view name;
    Kind kind;
    const char* openClip;
    const char* closeClip;
};

// Names are compared exactly, case included. A null clip is allowed only where the row's kind
// never plays it.
constexpr Row kFurniture[] = {
    {"FPH_Commode_001", Kind::Toggle, "FPH_Commode_Open01", "FPH_Commode_Close01"},
    {"FPH_Commode_002", Kind::Toggle, "FPH_Commode_Open02", "FPH_Commode_Close02"},
    {"FPH_Commode_003", Kind::Toggle, "FPH_Commode_Open03", "FPH_Commode_Close03"},
    {"FPH_BedSideTable_001", Kind::Toggle, "FPH_BedsideTable_Open", "FPH_BedsideTable_Close"},
    {"FPH_BedSideTableTwo_001", Kind::Toggle, "FPH_BedsideTable2up_Open", "FPH_BedsideTable2up_Close"},
    {"FPH_BedSideTableTwo_002", Kind::Toggle, "FPH_BedsideTable2down_Open", "FPH_BedsideTable2down_Close"},
    {"DoorCabinet01", Kind::Toggle, "Cabinetrightopen", "Cabinetrightclose"},
    {"DoorCabinet02", Kind::Toggle, "Cabinetleftopen", "Cabinetleftclose"},
    {"FPH_Closet_002", Kind::Toggle, "closet2open", "closet2close"},
    {"book_open", Kind::OpenOnce, "Library", nullptr},
    {"FPH_Closet_001", Kind::OpenOnceUntag, "closet", nullptr},
    {"LogHouse_RemoteControl", Kind::Remote, nullptr, nullptr},
};

// A child index past the end is skipped, so a remote with fewer than two children still switches
// its flag.
void SetChildActive(Transform* t, int index, bool active) {
    if (t && index < t->childCount()) t->GetChild(index)->gameObject()->SetActive(active);
}

}  // namespace

void opencommode::Start() {
    myTransform = transform();
}

void opencommode::PickUpItem(GameObject* /*user*/) {
    const std::string& name = gameObject()->name();
    for (const Row& row : kFurniture) {
        // The breaks below leave only the switch, not the loop, so a second row with the same name
        // would run as well. Without a match the use does nothing.
        if (row.name != name) continue;
        switch (row.kind) {
            case Kind::Toggle:
                Toggle(row.openClip, row.closeClip);
                // Sounds on opening and closing alike, on top of the sound Toggle has just played.
                Play(fullSound.get(), kSoundVolume);
                break;
            case Kind::OpenOnce:
                if (!open) OpenOnce(row.openClip);
                break;
            case Kind::OpenOnceUntag:
                if (!open) {
                    PlayOnParent(row.openClip);
                    open = true;
                    StartRoutine(retard());
                    Play(pickupSound.get(), kClosetVolume);
                    gameObject()->SetTag("Untagged");
                }
                // Stands outside the check, so a later use of the open closet still plays this
                // sound and nothing else.
                Play(fullSound.get(), kSoundVolume);
                break;
            case Kind::Remote:
                SwitchRemote();
                break;
        }
    }
}

Routine opencommode::retard() {
    return ColliderLock::Hold(GetComponent<Collider>());
}

void opencommode::Toggle(const char* openClip, const char* closeClip) {
    AudioClip* taken = nullptr;
    if (open) {
        PlayOnParent(closeClip);
        open = false;
        taken = closeSound.get();
    } else {
        PlayOnParent(openClip);
        open = true;
        taken = pickupSound.get();
    }
    // Runs after either branch, because closing needs the lock as much as opening.
    StartRoutine(retard());
    Play(taken, kSoundVolume);
}

void opencommode::OpenOnce(const char* clip) {
    PlayOnParent(clip);
    open = true;
    StartRoutine(retard());
    Play(pickupSound.get(), kSoundVolume);
}

void opencommode::SwitchRemote() {
    Transform* t = transform();
    // Both calls read open before it flips: from closed, child 0 goes on and child 1 goes off.
    SetChildActive(t, 0, !open);
    SetChildActive(t, 1, open);
    open = !open;
    StartRoutine(retard());
    // Tests the new state, so switching back is silent.
    if (open) Play(pickupSound.get(), kSoundVolume);
}

void opencommode::PlayOnParent(const char* clip) const {
    Transform* parent = transform()->parent();
    Animation* anim = parent ? parent->GetComponent<Animation>() : nullptr;
    // A missing parent, Animation or clip only drops the movement; the callers still change open
    // and play their sounds.
    if (anim && anim->GetClip(clip)) anim->Play(clip);
}

void opencommode::Play(AudioClip* clip, float volume) const {
    if (clip) PlayAudioAtPos::PlayClipAt(clip, transform()->position(), volume, kSpatialBlend);
}
