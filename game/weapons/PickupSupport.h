#pragma once

class AudioClip;
class CameraControl;
class Collider;
class Component;
class GameObject;
class PlayerWeapons;
class WeaponBehavior;

// What every pick-up does the same way.
namespace PickupSupport {

// The player's camera controller, through the object named "Main Camera"; null when missing.
CameraControl* PlayerCamera();
// The player's weapons on the camera's weapon root or among its children; null when missing.
PlayerWeapons* PlayerWeaponsOf(const CameraControl* camera);
// The first slot whose weapon carries `weaponNumber`, and its index; null and -1 when none does.
GameObject* SlotWithNumber(const PlayerWeapons& weapons, int weaponNumber, int* index = nullptr);
// The pick-up's collider does not push the walking player about.
void IgnoreWalker(const Component& pickup, const CameraControl* camera);
// A pick-up sound at the pick-up's position: positional, full range, silent when no clip is set.
void PlaySound(const Component& pickup, AudioClip* clip);
// Releases what stuck to the pick-up before it goes: bullet marks return to their pool, stuck arrows fall
// and can be picked up again.
void FreePooledObjects(GameObject& pickup);

}  // namespace PickupSupport
