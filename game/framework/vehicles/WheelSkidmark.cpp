/*
 * Turns the slip of one wheel into a strip of skid marks. Start makes a copy of the template under
 * a shared container and looks up the car and an optional marker point; each physics step then
 * reads the ground hit and, when the slip is large enough, adds a mark joined to the previous one
 * through `lastSkidmark`.
 */
#include "game/framework/vehicles/WheelSkidmark.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Renderer.h"
#include "engine/services/Debug.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/vehicles/CarController.h"
#include "game/framework/vehicles/Skidmark.h"
#include "game/framework/vehicles/car/BasicFunctions.h"

REGISTER_COMPONENT(WheelSkidmark, Behaviour) {
    FIELDS(skidmarksTemplate, forceManualValues, startSlipValue, skidmarks, lastSkidmark, wheel_col,
           parentCarController, SkidMarkCreator);
}

namespace {
// A forward slip this large marks the ground whatever the car's slip limit.
constexpr float kMarkForwardSlip = 3.0f;
// A sideways slip of 5 gives an intensity of 0.2.
constexpr float kIntensityPerSlip = 1.0f / 25.0f;
}  // namespace

void WheelSkidmark::Start() {
    wheel_col = GetComponent<::WheelCollider>();
    // Returning here leaves `skidmarks` and the car empty, which makes FixedUpdate do nothing.
    if (!skidmarksTemplate) {
        Debug::Log("No skidmarks object found. Skidmarks will not be drawn");
        return;
    }
    ::GameObject* container = foundation::BasicFunctions::CreateContainerIfNotExists("_SKIDMARKS");
    skidmarks = Object::Instantiate(skidmarksTemplate.get());
    skidmarks->transform()->SetParent(container->transform(), true);
    parentCarController = car::BasicFunctions::GetParentCarController(transform());
    if (!parentCarController) Debug::Log("There is no parentCarController");
    SkidMarkCreator = transform()->Find("SkidMarkCreator");
    if (SkidMarkCreator) {
        // Hides the marker point but keeps its transform, which FixedUpdate reads.
        if (auto* renderer = SkidMarkCreator->gameObject()->GetComponent<::Renderer>())
            renderer->SetEnabled(false);
    } else {
        Debug::Log("NOTE: There is no SkidMarkCreator, you can create them for more accuracy");
    }
}

void WheelSkidmark::FixedUpdate() {
    if (!parentCarController || !skidmarks || !wheel_col) return;
    ::WheelHit hit;
    wheel_col->GetGroundHit(hit);
    if (!SlipsEnoughForAMark(hit)) {
        lastSkidmark = -1;  // the strip breaks
        return;
    }
    const Vector3 wheel = transform()->position();
    // Without a marker point the mark lies under the wheel's centre at the height of the contact.
    const Vector3 at = SkidMarkCreator ? SkidMarkCreator->position() : Vector3(wheel.x, hit.point.y, wheel.z);
    lastSkidmark =
        skidmarks->AddSkidMark(at, hit.normal, std::fabs(hit.sidewaysSlip) * kIntensityPerSlip, lastSkidmark);
}

// The manual rule looks at sideways slip alone and needs more than `startSlipValue`; the other
// also takes forward slip and includes its limits. Callers must have checked
// `parentCarController`.
bool WheelSkidmark::SlipsEnoughForAMark(const ::WheelHit& hit) const {
    if (forceManualValues || parentCarController->useSuperEasySettings)
        return std::fabs(hit.sidewaysSlip) > startSlipValue;
    return std::fabs(hit.forwardSlip) >= kMarkForwardSlip ||
           std::fabs(hit.sidewaysSlip) >= parentCarController->SlipLimit;
}
