/*
 * Checks what a vehicle sets up as it wakes, through both branches of Awake. One test has a named
 * focus child and no adapter, so the lookup succeeds and an adapter is built. The other has an
 * adapter but no focus child, so a warning is logged and nothing is built.
 */
#include "game/framework/foundation/GenericVehicleController.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/LogCapture.h"
#include "game/framework/foundation/GenericVehicleCamera.h"
#include "game/framework/foundation/ThirdPersonCameraAdapter.h"

namespace {

class VehicleCreation : public ::testing::Test {
  protected:
    Engine engine;
};

TEST_F(VehicleCreation, FindsItsFocusPointAndBuildsTheCameraAdapterBehindIt) {
    GenericVehicleCamera* camera = GameObject::Create("Vehicle Camera")->AddComponent<GenericVehicleCamera>();
    GameObject* car = GameObject::Create("Car");
    // Kept inactive while it is put together, so that Awake runs at SetActive(true) below, when
    // the focus child is already in the hierarchy.
    car->SetActive(false);
    car->transform()->SetPosition({10, 0, 0});
    // A yaw of 90 degrees turns forward from +Z to +X, so the backward offset shows up in x: 10 -
    // 3 = 7.
    car->transform()->SetEulerAngles({0, 90, 0});
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetParent(car->transform(), false);
    GameObject* focus = GameObject::Create("CameraFocusPoint");
    // Two levels below the car, so the name search has to go deeper than direct children.
    focus->transform()->SetParent(body->transform(), false);
    auto* vehicle = car->AddComponent<GenericVehicleController>();
    car->SetActive(true);

    EXPECT_EQ(vehicle->GetCameraFocusPoint(), focus->transform());
    Transform* adapterTransform = car->transform()->Find("CameraAdapter");
    ASSERT_NE(adapterTransform, nullptr);
    // Three back along its forward (+X) and two up.
    const Vector3 p = adapterTransform->position();
    EXPECT_NEAR(p.x, 7.0f, 1e-4f);
    EXPECT_NEAR(p.y, 2.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    auto* sphere = adapterTransform->gameObject()->GetComponent<SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger);
    EXPECT_FLOAT_EQ(sphere->radius, 1.0f);
    auto* adapter = adapterTransform->gameObject()->GetComponent<ThirdPersonCameraAdapter>();
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->cameraTransform.get(), camera->transform());
}

TEST_F(VehicleCreation, WithoutAFocusPointItWarnsAndUsesItself) {
    LogCapture log;
    GameObject* car = GameObject::Create("Car");
    car->AddComponent<ThirdPersonCameraAdapter>();  // an adapter of its own: none is built
    // The car is active, so adding the component wakes it at once; the adapter and the log capture
    // must already be there.
    auto* vehicle = car->AddComponent<GenericVehicleController>();
    EXPECT_TRUE(log.Contains("WARNING -> CameraFocusPoint not defined"));
    EXPECT_EQ(vehicle->GetCameraFocusPoint(), car->transform());
    // An adapter built by Awake would be a child of the car.
    EXPECT_EQ(car->transform()->childCount(), 0);
    // The type is still the default car, and motorbike is the one type that gives false.
    EXPECT_TRUE(vehicle->GetFixedCameraUpdate());
}

}  // namespace
