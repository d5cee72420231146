/*
 * Declares the roadside camera switcher, whose camera, listener and look-at lists are parallel:
 * one index means one set.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AudioListener;
class Camera;
class Transform;
class VCXCamManager;
class VCXChildFixedCam;

// Parent of the roadside cameras.
class VCXMainFixedCam : public ::Behaviour {
  public:
    std::vector<Ref<::Camera>> cams;
    std::vector<Ref<::AudioListener>> listeners;
    std::vector<Ref<::VCXChildFixedCam>> childCams;
    Ref<::VCXCamManager> switcher;
    // Sized to cams in Start; an entry is refreshed when Update measures that camera.
    std::vector<float> distances;
    int totalActiveCams = 0;
    Ref<::Transform> player;
    Ref<::Camera> mainCamera;
    Ref<::AudioListener> mainListener;
    // While false, Update keeps the main camera on and the roadside sets off.
    bool canTrackNow = false;
    float distanceLimit = 100.0f;
    float minimumFOV = 20.0f;
    float maximumFOV = 60.0f;
    bool drawGizmos = true;

    void Start() override;
    void Update() override;

    void Act();

  private:
    void ShowCamera(size_t i, bool on);
    void ShowMain();
};
