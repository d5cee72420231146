/*
 * Switches one camera object between views of a car by enabling at most one of two scripts, orbit
 * or chase, and by changing its own parent. OnEnable starts in chase and takes the target;
 * ChangeCamera steps the view number and offers each view to ShowView until one is accepted.
 * Update then holds the marker views in place and, when a rear view is wanted, overrides that
 * pose. The shared state is cameraChangeCount, which both ChangeCamera and Update act on.
 */
#include "game/cars/VCXCamManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/cars/VCXCameraOrbit.h"
#include "game/cars/VCXCarCamera.h"
#include "game/cars/VCXCarCameraConfig.h"
#include "game/cars/VCXCockpitCamera.h"
#include "game/cars/VCXWheelCamera.h"

REGISTER_COMPONENT(VCXCamManager, Behaviour) {
    FIELDS(carCamera, orbitScript, cockpitCamera, wheelCamera, useOrbitCamera, useFixedCamera, dist, height,
           cameraChangeCount, target, rearbutobj);
    METHODS(ChangeCamera);
}

namespace {

constexpr int kFreeView = 0;
constexpr int kOrbitView = 1;
constexpr int kChaseView = 2;
constexpr int kCockpitView = 3;
constexpr int kWheelView = 4;
constexpr int kNoView = 5;

}  // namespace

void VCXCamManager::OnEnable() {
    cameraChangeCount = kChaseView;
    if (rearbutobj) rearbutobj->SetActive(true);
    carCamera = GetComponent<VCXCarCamera>();
    // Without a target ChangeCamera returns at once, so the view stays at chase.
    target = carCamera ? carCamera->playerCar : Ref<Transform>();
    orbitScript = GetComponent<VCXCameraOrbit>();
    if (!orbitScript) {
        orbitScript = gameObject()->AddComponent<VCXCameraOrbit>();
        // A newly added orbit script starts disabled because the opening view is chase.
        orbitScript->SetEnabled(false);
    }
}

void VCXCamManager::ChangeCamera() {
    if (!target) return;
    // The loop ends because ShowView accepts chase unconditionally. With no markers and orbit off,
    // a press from 2 tries 3, 4 and 1, then settles on 2 again.
    for (;;) {
        const int old = cameraChangeCount;
        // Stepping past the wheel view wraps to orbit (4 + 1 = 5 gives 1), so cycling never lands
        // on the free view.
        cameraChangeCount = old + 1 >= kNoView ? kOrbitView : old + 1;
        // Tested on the view being left: leaving wheel hides the button for orbit. If orbit is
        // then refused, the next pass has old at orbit and shows the button again.
        if (rearbutobj) rearbutobj->SetActive(old == kOrbitView || old == kChaseView || old == kCockpitView);
        if (auto* config = target->gameObject()->GetComponent<VCXCarCameraConfig>()) {
            dist = config->distance;
            height = config->height;
            if (carCamera) {
                carCamera->distance = dist;
                carCamera->height = height;
            }
            if (useOrbitCamera && orbitScript) {
                orbitScript->target = target;
                orbitScript->distance = dist;
            }
        }
        if (auto* c = target->gameObject()->GetComponentInChildren<VCXCockpitCamera>(true)) cockpitCamera = c;
        if (auto* w = target->gameObject()->GetComponentInChildren<VCXWheelCamera>(true)) wheelCamera = w;
        if (ShowView(cameraChangeCount)) return;
    }
}

void VCXCamManager::Update() {
    if (cameraChangeCount == kCockpitView) TakeMarkerPose(cockpitCamera);
    if (cameraChangeCount == kWheelView) TakeMarkerPose(wheelCamera);
    // Runs after the marker poses so that the rear view wins over them.
    if (carCamera && carCamera->playerCar && cameraChangeCount != kOrbitView && carCamera->RearViewWanted())
        VCXCarCamera::PlaceRearView(transform(), carCamera->playerCar.get(), carCamera->distance,
                                    carCamera->height);
}

bool VCXCamManager::ShowView(int view) {
    auto show = [&](bool orbit, bool chase, Transform* parent) {
        if (orbitScript) orbitScript->SetEnabled(orbit);
        if (carCamera) carCamera->SetEnabled(chase);
        transform()->SetParent(parent, true);
    };
    switch (view) {
        case kOrbitView:
            if (!useOrbitCamera) return false;
            show(true, false, nullptr);
            return true;
        case kChaseView:
            show(false, true, target.get());
            return true;
        case kCockpitView:
        case kWheelView: {
            const bool has = view == kCockpitView ? bool(cockpitCamera) : bool(wheelCamera);
            // The scripts and parent change even when the marker is absent and the view is
            // refused; ChangeCamera's next accepted view sets them again.
            show(false, false, target.get());
            if (!has) return false;
            if (view == kCockpitView)
                TakeMarkerPose(cockpitCamera);
            else
                TakeMarkerPose(wheelCamera);
            return true;
        }
        case kFreeView:
            show(false, true, nullptr);
            return true;
        default:
            show(false, false, nullptr);
            return true;
    }
}

// Copies a local pose, so camera and marker coincide only when the marker's parent is the target,
// as the camera's is.
template <class Marker>
void VCXCamManager::TakeMarkerPose(const Ref<Marker>& marker) {
    if (!marker) return;
    transform()->SetLocalPosition(marker->transform()->localPosition());
    transform()->SetLocalRotation(marker->transform()->localRotation());
}
