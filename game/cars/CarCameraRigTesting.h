/*
 * Adds a camera object to the CarRig fixture for tests of the car cameras. BuildCamera is the
 * entry point: it builds and warms up the car while the camera object is inactive, then hands the
 * car over and activates the object. Tests can then look at the result through chase, manager,
 * rearButton and LocalRigPosition.
 */
#pragma once

// The car of CarRig with the car-camera object: camera, chase view, view manager and a listener child,
// handed the car the way getting in does (playerCar set, then the object switched on).

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "game/cars/CarRigTesting.h"
#include "game/cars/VCXCamManager.h"
#include "game/cars/VCXCameraOrbit.h"
#include "game/cars/VCXCarCamera.h"
#include "game/cars/VCXCarCameraConfig.h"
#include "game/cars/VCXCockpitCamera.h"
#include "game/cars/VCXWheelCamera.h"

class CarCameraRig : public CarRig {
  protected:
    static constexpr float kDistance = 7.0f;
    static constexpr float kHeight = 3.0f;

    // The offset is set after parenting, so it is in the car's frame: the cockpit marker sits left
    // of centre, and the wheel marker at x = 1.1 is outside the body's half width of 0.9.
    void Marker(bool cockpit) {
        GameObject* m = GameObject::Create(cockpit ? "Cockpit" : "WheelCam");
        m->transform()->SetParent(car->transform(), false);
        m->transform()->SetLocalPosition(cockpit ? Vector3(-0.4f, 0.6f, 0.2f) : Vector3(1.1f, -0.2f, 1.0f));
        if (cockpit)
            m->AddComponent<VCXCockpitCamera>();
        else
            m->AddComponent<VCXWheelCamera>();
    }

    VCXCarCameraConfig* AddConfig() {
        auto* config = car->AddComponent<VCXCarCameraConfig>();
        config->distance = kDistance;
        config->height = kHeight;
        return config;
    }

    // The car-camera object, switched off until a car is handed to it.
    void BuildCameraObject(bool orbit) {
        rig = GameObject::Create("CarCamera");
        // Switched off before the components are added, so the frames BuildCamera steps do not run
        // the cameras without a car.
        rig->SetActive(false);
        rig->AddComponent<Camera>();
        chase = rig->AddComponent<VCXCarCamera>();
        manager = rig->AddComponent<VCXCamManager>();
        manager->useOrbitCamera = orbit;
        rearButton = GameObject::Create("RearButton");
        manager->rearbutobj = rearButton;
        GameObject* ear = GameObject::Create("Listener");
        ear->transform()->SetParent(rig->transform(), false);
        ear->AddComponent<AudioListener>();
    }

    void BuildCamera(bool cockpit, bool wheel, bool orbit) {
        Build();
        AddConfig();
        if (cockpit) Marker(true);
        if (wheel) Marker(false);
        BuildCameraObject(orbit);
        // One frame lets the car start up before its engine is started; the 2.5 s after that are
        // 125 steps.
        Frames(1);
        model->StartEngine1();
        Seconds(2.5f);
        chase->playerCar = car->transform();
        rig->SetActive(true);
        Frames(1);
    }

    Vector3 LocalRigPosition() const {
        // Measured in the car's frame, so negative z is behind the car whichever way it faces.
        return car->transform()->InverseTransformPoint(rig->transform()->position());
    }

    GameObject* rig = nullptr;
    GameObject* rearButton = nullptr;
    VCXCarCamera* chase = nullptr;
    VCXCamManager* manager = nullptr;
};
