/*
 * Makes a fixed set of physics balls at start and throws them in rotation. Each release of the
 * button takes a direction from the camera, moves the next ball in front of the thrower and gives
 * it a new velocity. A ball still flying from an earlier round is simply taken back, so no new one
 * is created per throw.
 */
#include "game/city/traffic/GenericTrafficVehicleKillerThrower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/city/pedestrians/GenericIndividualKiller.h"
#include "game/city/traffic/GenericTrafficVehicleKiller.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"
#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

REGISTER_COMPONENT(GenericTrafficVehicleKillerThrower, traffic::GenericObject) {
    FIELDS(objetctsToThrowList, actualIndex);
}

namespace {

const std::string kShootButton = "ShootButton";
const Vector3 kScreenCentre(0.5f, 0.5f, 0.0f);

::Camera* ReferenceCamera() {
    if (::Camera* real = ::WeAreTheMainCamera::RealCamera()) return real;
    return ::Camera::main();
}

}  // namespace

void GenericTrafficVehicleKillerThrower::StartExtended() {
    objetctsToThrowList = MakeBalls(false);
}

void GenericTrafficVehicleKillerThrower::Update() {
    // The camera test has to come before the throw, because AimDirection uses the reference camera
    // without checking it.
    if (!ReferenceCamera() || !::ZORCrossPlatformInputManager::GetButtonUp(kShootButton)) return;
    Throw(AimDirection());
}

std::vector<Ref<::GameObject>> GenericTrafficVehicleKillerThrower::MakeBalls(bool alsoKillsPedestrians) {
    std::vector<Ref<::GameObject>> balls;
    for (int i = 0; i < kBallCount; ++i) {
        GameObject* ball = GameObject::CreatePrimitive(PrimitiveType::Sphere);
        ball->AddComponent<::Rigidbody>()->mass = kBallMass;
        ball->AddComponent<::GenericTrafficVehicleKiller>()->damage = kBallDamage;
        if (alsoKillsPedestrians) ball->AddComponent<::GenericIndividualKiller>()->damage = kBallDamage;
        // The balls stay inactive until thrown, so they do not fall or collide at the place where
        // they were made.
        ball->SetActive(false);
        balls.emplace_back(ball);
    }
    return balls;
}

Vector3 GenericTrafficVehicleKillerThrower::AimDirection() const {
    const Vector3 from = transform()->position();
    RaycastHit hit;
    // The ray starts at the camera but the direction runs from the thrower to the point hit, so
    // the ball heads for what is at the screen centre even when the two stand apart. With no hit,
    // or one 400 or more from the thrower, its own forward is used.
    if (Physics::Raycast(ReferenceCamera()->ViewportPointToRay(kScreenCentre), hit) &&
        Vector3::Distance(hit.point, from) < kAimRange)
        return (hit.point - from).normalized();
    return transform()->forward();
}

void GenericTrafficVehicleKillerThrower::Throw(const Vector3& direction) {
    if (objetctsToThrowList.empty()) return;
    // The index is a public field, so it is wrapped before use: 5 with four balls becomes 1.
    actualIndex %= static_cast<int>(objetctsToThrowList.size());
    if (GameObject* ball = objetctsToThrowList[actualIndex].get()) {
        ball->SetActive(true);
        ball->transform()->SetPosition(transform()->position() + transform()->forward() * kMuzzleOffset);
        if (auto* body = ball->GetComponent<::Rigidbody>()) {
            // A reused ball may still spin from its last throw; clearing this and setting the
            // velocity outright makes each throw start alike.
            body->SetAngularVelocity(Vector3::zero);
            body->SetVelocity(direction * kThrowSpeed);
        }
    }
    // The index moves on even when the slot was empty, so a lost ball costs one throw and does not
    // block the rotation. After 3 it returns to 0.
    actualIndex = (actualIndex + 1) % static_cast<int>(objetctsToThrowList.size());
}
