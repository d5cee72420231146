/*
 * Builds a fixed set of inactive killer spheres at start and throws them in turn, one for each
 * release of the shoot button. A throw picks its direction from the screen centre, moves the next
 * sphere to the thrower and overwrites its motion, so no sphere is created during play.
 */
#include "game/city/pedestrians/GenericIndividualKillerThrower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/services/Screen.h"
#include "game/city/pedestrians/GenericIndividualKiller.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

REGISTER_COMPONENT(GenericIndividualKillerThrower, pedestrians::GenericObject) {
    FIELDS(objetctsToThrowList, actualIndex);
}

void GenericIndividualKillerThrower::StartExtended() {
    pedestrians::GenericObject::StartExtended();
    for (int i = 0; i < kSpheres; ++i) {
        GameObject* sphere = GameObject::CreatePrimitive(PrimitiveType::Sphere);
        if (!sphere->GetComponent<Rigidbody>()) sphere->AddComponent<Rigidbody>();
        auto* killer = sphere->AddComponent<GenericIndividualKiller>();
        killer->damage = kDamage;
        // The thrower, not the sphere, is recorded as the source of the hit.
        killer->realKillerTransform = transform();
        sphere->SetActive(false);
        objetctsToThrowList.emplace_back(sphere);
    }
}

void GenericIndividualKillerThrower::Update() {
    // The camera test must come first, because AimDirection uses the camera without checking it.
    if (!WeAreTheMainCamera::RealCamera() || !ZORCrossPlatformInputManager::GetButtonUp("ShootButton"))
        return;
    if (objetctsToThrowList.empty()) return;
    if (actualIndex < 0 || actualIndex >= static_cast<int>(objetctsToThrowList.size())) actualIndex = 0;
    // Aimed before the sphere is placed, so the ray cannot hit the sphere that is about to fly.
    const Vector3 direction = AimDirection();
    if (GameObject* sphere = objetctsToThrowList[static_cast<size_t>(actualIndex)].get()) {
        sphere->SetActive(true);
        sphere->transform()->SetPosition(transform()->position() + kAhead * transform()->forward());
        if (auto* body = sphere->GetComponent<Rigidbody>()) {
            // A reused sphere may still be spinning from its last throw.
            body->SetAngularVelocity(Vector3::zero);
            body->SetVelocity(kThrowSpeed * direction);
        }
    }
    // With four spheres the indices run 0, 1, 2, 3, 0, so the fifth throw takes back the first
    // sphere even if it is still moving.
    actualIndex = (actualIndex + 1) % static_cast<int>(objetctsToThrowList.size());
}

// Towards what the screen centre shows, when that is near enough; else straight ahead.
Vector3 GenericIndividualKillerThrower::AimDirection() {
    Vector3 direction = transform()->forward();
    const Camera* camera = WeAreTheMainCamera::RealCamera();
    const Ray ray = camera->ScreenPointToRay(Vector3(Screen::width() * 0.5f, Screen::height() * 0.5f, 0.0f));
    RaycastHit hit;
    // The reach is measured from the thrower, not from the camera that casts the ray.
    if (Physics::Raycast(ray, hit) && Vector3::Distance(hit.point, transform()->position()) < kAimReach)
        direction = (hit.point - transform()->position()).normalized();
    return direction;
}
