/*
 * Slows time and switches to the zone's own camera when a vehicle enters the trigger.
 * OnTriggerEnter just fills the counter and notes the target; Update then slows time each frame
 * until the counter runs out, and restores it once. Time scale, fixed step and primary camera are
 * global, so slowingTime_ guards what this zone gives back.
 */
#include "game/framework/foundation/GenericBulletTimeZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"

REGISTER_COMPONENT(GenericBulletTimeZone, Behaviour) {
    FIELDS(slowmoTime, slowmoCounter, bulletTimeCamera, transformForCamera);
}

namespace {
constexpr float kSlowTimeScale = 0.2f;
constexpr float kNormalFixedStep = 0.02f;
}  // namespace

void GenericBulletTimeZone::Awake() {
    if (auto* renderer = GetComponent<Renderer>()) renderer->SetEnabled(false);
    if (GameObject* child =
            foundation::BasicFunctions::GetSceneObjectInChildsByName(transform(), "bulletTimeCamera")) {
        bulletTimeCamera = child->GetComponent<::Camera>();
        child->SetActive(false);
    }
    foundation::BasicFunctions::SetIgnoreRaycastLayer(gameObject());
}

void GenericBulletTimeZone::OnTriggerEnter(Collider& other) {
    if (!foundation::BasicFunctions::GetParentGenericVehicleController(other.transform())) return;
    // Refilled, not added to, so a second vehicle restarts the full time and becomes the camera's
    // target.
    slowmoCounter = slowmoTime;
    transformForCamera = other.transform();
}

void GenericBulletTimeZone::Update() {
    if (slowmoCounter > 0.0f)
        SlowDown();
    else
        RestoreIfSlowing();
    // Counted in real seconds while time runs at a fifth.
    slowmoCounter -= Time::deltaTime() / kSlowTimeScale;
}

void GenericBulletTimeZone::SlowDown() {
    slowingTime_ = true;
    Time::SetTimeScale(kSlowTimeScale);
    // Scaling the physics step too, from 0.02 to 0.004, keeps as many physics steps per real
    // second as at normal speed.
    Time::SetFixedDeltaTime(kNormalFixedStep * kSlowTimeScale);
    if (!bulletTimeCamera) return;
    WeAreTheMainCamera::primaryCamera = bulletTimeCamera;
    // Called for its effect: it applies the camera just chosen.
    WeAreTheMainCamera::RealCamera();
    bulletTimeCamera->gameObject()->SetActive(true);
    if (transformForCamera) bulletTimeCamera->transform()->LookAt(transformForCamera.get());
}

void GenericBulletTimeZone::RestoreIfSlowing() {
    if (!slowingTime_) return;
    slowingTime_ = false;
    // Another zone may have taken the primary camera since; then it is left alone.
    if (bulletTimeCamera && WeAreTheMainCamera::primaryCamera == bulletTimeCamera) {
        WeAreTheMainCamera::primaryCamera.Reset();
        WeAreTheMainCamera::RealCamera();
    }
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(kNormalFixedStep);
    if (bulletTimeCamera) bulletTimeCamera->gameObject()->SetActive(false);
}
