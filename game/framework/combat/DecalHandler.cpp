/*
 * Marks hit surfaces by cycling through a fixed set of decal objects. Start builds the set from
 * the template; AddDecal then takes the slot at the current index, moves its decal onto the
 * surface and advances the index. A decal becomes a child of what it hit and can be destroyed with
 * it, so LiveDecalAt checks each slot and refills it before use.
 */
#include "game/framework/combat/DecalHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/services/Debug.h"
#include "game/framework/combat/DecalAndParticleType.h"
#include "game/framework/foundation/BasicDefines.h"

REGISTER_COMPONENT(DecalHandler, Behaviour) {
    FIELDS(bulletDecal, maxDecals, bulletDecalList, actualDecalIndex);
}

namespace {

constexpr const char* kDecalName = "BulletDecall";
// Lifts the mark off the surface so it does not flicker into it.
constexpr float kSurfaceLift = 0.01f;

}  // namespace

void DecalHandler::Start() {
    Singleton = this;
    if (!bulletDecal) {
        Debug::Log("NOTE: DecalHandler has no bullet decal template; bullet holes are off.");
        return;
    }
    // The list is a registered field and may already hold entries.
    bulletDecalList.clear();
    for (int i = 0; i < maxDecals; ++i) bulletDecalList.push_back(MakeDecal());
    actualDecalIndex = 0;
}

void DecalHandler::AddDecal(const RaycastHit& hit) {
    if (hit.collider == nullptr || bulletDecalList.empty()) return;
    if (DecalAndParticleType::GetDecalType(hit.collider) == DecalAndParticleType::DecalType::noDecal) return;
    // The index is a public field, so it is brought back into range before use.
    if (actualDecalIndex < 0 || actualDecalIndex >= static_cast<int>(bulletDecalList.size()))
        actualDecalIndex = 0;
    GameObject* decal = LiveDecalAt(actualDecalIndex);
    if (decal != nullptr) {
        // A normal longer than 1 would stretch the lift.
        const Vector3 normal = hit.normal.normalized();
        decal->transform()->SetPositionAndRotation(hit.point + normal * kSurfaceLift,
                                                   Quaternion::FromToRotation(Vector3::up, normal));
        decal->transform()->SetParent(hit.collider->transform(), true);
    }
    // Advances even when no decal could be made, so a dead slot does not hold up the ring.
    actualDecalIndex = (actualDecalIndex + 1) % static_cast<int>(bulletDecalList.size());
}

GameObject* DecalHandler::MakeDecal() {
    GameObject* decal = Object::Instantiate(bulletDecal.get(), foundation::BasicDefines::TOO_FAR_POSITION,
                                            Quaternion::identity, transform());
    decal->SetName(kDecalName);
    return decal;
}

GameObject* DecalHandler::LiveDecalAt(int index) {
    Ref<GameObject>& slot = bulletDecalList[index];
    // An object already marked for destruction counts as gone too.
    if (!slot || slot->isDestroying()) {
        if (!bulletDecal) return nullptr;
        slot = MakeDecal();
    }
    return slot.get();
}
