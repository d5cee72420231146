/*
 * Gives pick-ups what they need around being taken: the player's camera and weapons, a slot looked
 * up by weapon number, a collision exception, a sound and the release of attached objects.
 * PlayerCamera is the entry point, and its result goes on to PlayerWeaponsOf and IgnoreWalker,
 * which both accept null. Nothing is kept between calls. FreePooledObjects has to run while the
 * marks and arrows are still children of the pick-up.
 */
#include "game/weapons/PickupSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/npc/ArrowObject.h"
#include "game/npc/KelObjectPool.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/PlayAudioAtPos.h"
#include "game/weapons/FadeOutDecals.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"

namespace PickupSupport {

namespace {

constexpr float kSoundVolume = 0.75f;

}  // namespace

CameraControl* PlayerCamera() {
    GameObject* camera = GameObject::Find("Main Camera");
    return camera ? camera->GetComponent<CameraControl>() : nullptr;
}

PlayerWeapons* PlayerWeaponsOf(const CameraControl* camera) {
    if (!camera || !camera->weaponObj) return nullptr;
    if (PlayerWeapons* own = camera->weaponObj->GetComponent<PlayerWeapons>()) return own;
    return camera->weaponObj->GetComponentInChildren<PlayerWeapons>(true);
}

// Matches the number a weapon carries, not its place in weaponOrder. PlayerWeapons::Start makes
// the two equal, so they differ only if a number is changed afterwards. Empty slots are passed
// over.
GameObject* SlotWithNumber(const PlayerWeapons& weapons, int weaponNumber, int* index) {
    for (int i = 0; i < weapons.slotCount(); ++i) {
        GameObject* slot = weapons.weaponOrder[static_cast<size_t>(i)].get();
        WeaponBehavior* behaviour = slot ? slot->GetComponent<WeaponBehavior>() : nullptr;
        if (behaviour && behaviour->weaponNumber == weaponNumber) {
            if (index) *index = i;
            return slot;
        }
    }
    if (index) *index = -1;
    return nullptr;
}

void IgnoreWalker(const Component& pickup, const CameraControl* camera) {
    const Collider* own = pickup.GetComponent<Collider>();
    if (!own || !camera || !camera->playerObj || !camera->playerObj->activeInHierarchy()) return;
    const FPSRigidBodyWalker* walker = camera->playerObj->GetComponent<FPSRigidBodyWalker>();
    if (walker && walker->capsule) Physics::IgnoreCollision(own, walker->capsule.get(), true);
}

void PlaySound(const Component& pickup, AudioClip* clip) {
    PlayAudioAtPos::PlayClipAt(clip, pickup.transform()->position(), kSoundVolume, 1.0f);
}

void FreePooledObjects(GameObject& pickup) {
    Transform* pool = KelObjectPool::instance ? KelObjectPool::instance->transform() : nullptr;
    // A mark left under the pick-up would be destroyed with it. Its parent object moves to the
    // pool and is then switched off; without a pool it is only switched off.
    for (FadeOutDecals* mark : pickup.GetComponentsInChildren<FadeOutDecals>(true)) {
        if (mark->parentObjTransform && pool) mark->parentObjTransform->SetParent(pool, true);
        if (mark->parentObj) mark->parentObj->SetActive(false);
    }
    for (ArrowObject* arrow : pickup.GetComponentsInChildren<ArrowObject>(true)) {
        // Detached with its world pose kept, so the arrow stays where it stuck until physics takes
        // over.
        arrow->transform()->SetParent(nullptr, true);
        if (Rigidbody* body = arrow->GetComponent<Rigidbody>()) body->isKinematic = false;
        if (BoxCollider* box = arrow->GetComponent<BoxCollider>()) box->isTrigger = false;
        arrow->gameObject()->SetTag("Usable");
    }
}

}  // namespace PickupSupport
