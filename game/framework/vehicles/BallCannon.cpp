/*
 * Turns a base with the mouse and fires short-lived physics balls from a zone transform on a
 * click. Start finds both transforms by name, and Update skips whichever part lacks its transform.
 */
#include "game/framework/vehicles/BallCannon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Input.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(BallCannon, Behaviour) {
    FIELDS(Base, BallThrowingZone);
}

namespace {
constexpr float kTurnPerMouseUnit = 4.0f;
constexpr float kBallScale = 0.2f;
constexpr float kBallSpeed = 100.0f;
constexpr float kBallLifetime = 2.0f;
}  // namespace

void BallCannon::Start() {
    Base = foundation::BasicFunctions::GetTransformInChildsByName(transform(), "Base");
    BallThrowingZone =
        foundation::BasicFunctions::GetTransformInChildsByName(transform(), "BallThrowingZone");
}

void BallCannon::Update() {
    // The axis value is used per frame without deltaTime: 2 units held for five frames turn the
    // base by 40 degrees.
    if (Base) Base->Rotate(Vector3::up, kTurnPerMouseUnit * Input::GetAxis("Mouse X"));
    if (!Input::GetMouseButtonDown(0) || !BallThrowingZone) return;
    ::GameObject* ball = ::GameObject::CreatePrimitive(PrimitiveType::Sphere);
    ball->transform()->SetPosition(BallThrowingZone->position());
    ball->transform()->SetLocalScale(Vector3::one * kBallScale);
    auto* body = ball->AddComponent<::Rigidbody>();
    body->SetVelocity(BallThrowingZone->forward() * kBallSpeed);
    // The delayed destroy keeps balls from piling up; at speed 100 one covers about 200 units
    // before it goes.
    Object::Destroy(ball, kBallLifetime);
}
