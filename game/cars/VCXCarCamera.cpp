/*
 * Holds a camera rig behind the driven car and swings it ahead, looking back, when the rear view
 * is asked for. Start looks for a car if none was assigned and passes it on to the camera manager
 * on the same object; OnEnable takes the car's own distance and height. playerCar then steers
 * Update: without a car the rig lets go and the weapon camera returns, and with one the rig is
 * posed in the car's frame unless caron stops it earlier.
 */
#include "game/cars/VCXCarCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/cars/VCXCamManager.h"
#include "game/cars/VCXCarCameraConfig.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/cars/VCXUIController.h"

REGISTER_COMPONENT(VCXCarCamera, Behaviour) {
    FIELDS(playerCar, camplayer, camweaponplayer, touchControlsRig, canvas, FPScamera, playerRigid, cam,
           distance, height, heightOffset, heightDamping, rotationDamping, useSmoothRotation, minimumFOV,
           maximumFOV, maximumTilt, tiltAngle, caron);
}

namespace {

constexpr float kRigHeightShare = 0.75f;  // the rig sits at this share of the height above the car's pivot
constexpr float kRearButtonThreshold = 0.1f;
constexpr float kHardBrake = 0.9f;
constexpr int kChaseView = 2;

Quaternion Yaw(const Transform* car, float extra = 0.0f) {
    return Quaternion::Euler(0.0f, car->eulerAngles().y + extra, 0.0f);
}

// A car without a config keeps whatever distance and height the camera already has.
void TakeConfig(VCXCarCamera& camera, const Transform* car) {
    if (auto* config = car->gameObject()->GetComponent<VCXCarCameraConfig>()) {
        camera.distance = config->distance;
        camera.height = config->height;
    }
}

}  // namespace

void VCXCarCamera::Start() {
    cam = GetComponent<Camera>();
    if (!playerCar) {
        auto* first = FindObjectOfType<VCXCarControllerV2>();
        // With no car in the scene, playerRigid and the manager's target stay as they were; a car
        // handed over later is picked up by Update.
        if (!first) return;
        playerCar = first->transform();
    }
    playerRigid = playerCar->gameObject()->GetComponent<Rigidbody>();
    if (auto* manager = GetComponent<VCXCamManager>()) manager->target = playerCar;
}

void VCXCarCamera::OnEnable() {
    if (transform()->childCount() > 0) {
        GameObject* listener = transform()->GetChild(0)->gameObject();
        listener->SetActive(false);
        listener->SetActive(true);
    }
    if (!playerCar) return;
    TakeConfig(*this, playerCar.get());
    transform()->SetRotation(Yaw(playerCar.get()));
    transform()->SetPosition(playerCar->position() - Vector3::forward * distance + Vector3::up * height);
    transform()->SetLocalPosition(Vector3(0.0f, kRigHeightShare * height, -distance));
}

void VCXCarCamera::Update() {
    // The view comes from this camera only while the player drives; on foot the player's own camera shows.
    if (cam) cam->SetEnabled(bool(playerCar));
    if (!playerCar) {
        transform()->SetParent(nullptr, true);
        if (camplayer && FPScamera) camplayer->transform()->SetParent(FPScamera->transform(), true);
        if (camweaponplayer) camweaponplayer->SetActive(true);
        return;
    }
    // Returning here leaves the rig's pose alone while caron is set; the player's camera rides on
    // the rig and the weapon camera is off.
    if (caron) {
        if (camplayer) camplayer->transform()->SetParent(transform(), true);
        if (camweaponplayer) camweaponplayer->SetActive(false);
        return;
    }
    // The chase and rear poses are written in the car's frame, so the rig must be the car's child; getting
    // in hands over the car without parenting the rig, and only the camera button did that before.
    auto* manager = GetComponent<VCXCamManager>();
    // When a manager is present the rig is attached only in the chase view, so the other views of
    // its cycle keep the parent they have.
    if (transform()->parent() != playerCar.get() && (!manager || manager->cameraChangeCount == kChaseView))
        transform()->SetParent(playerCar.get(), true);
    transform()->SetPosition(playerCar->position() - Vector3::forward * distance + Vector3::up * height);
    if (RearViewWanted()) {
        PlaceRearView(transform(), playerCar.get(), distance, height);
        return;
    }
    // These local values mean "behind the car" only while the rig is its child. Distance 6 and
    // height 2 give (0, 1.5, -6).
    transform()->SetLocalPosition(Vector3(0.0f, kRigHeightShare * height, -distance));
    transform()->SetRotation(Yaw(playerCar.get()));
    transform()->SetLocalRotation(Quaternion::identity);
}

bool VCXCarCamera::RearViewWanted() const {
    if (!playerCar) return false;
    auto* model = playerCar->gameObject()->GetComponent<VCXCarControllerV2>();
    if (!model) return false;
    // A brake input of 0.95 while reversing turns the view round; 0.5 does not, so gentle
    // reversing keeps the chase view.
    return (model->rearview && model->rearview->input > kRearButtonThreshold) ||
           (model->reversing && model->brakeInput > kHardBrake);
}

void VCXCarCamera::PlaceRearView(Transform* rig, const Transform* car, float distance, float height) {
    rig->SetLocalPosition(Vector3(0.0f, kRigHeightShare * height, distance));
    rig->SetRotation(Yaw(car, 180.0f));
    // Half turns about x and z together equal a half turn about y, so the rig faces back towards
    // the car.
    rig->SetLocalRotation(Quaternion::Euler(-180.0f, 0.0f, 180.0f));
}
