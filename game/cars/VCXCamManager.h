#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;
class Transform;
class VCXCameraOrbit;
class VCXCarCamera;
class VCXCockpitCamera;
class VCXWheelCamera;

// Cycles the car-camera views.
class VCXCamManager : public ::Behaviour {
  public:
    Ref<::VCXCarCamera> carCamera;
    Ref<::VCXCameraOrbit> orbitScript;
    Ref<::VCXCockpitCamera> cockpitCamera;
    Ref<::VCXWheelCamera> wheelCamera;
    bool useOrbitCamera = false;
    bool useFixedCamera = false;
    float dist = 10.0f;
    float height = 5.0f;
    // 0 free, 1 orbit, 2 chase, 3 cockpit, 4 wheel, 5 none.
    int cameraChangeCount = 0;
    Ref<::Transform> target;
    Ref<::GameObject> rearbutobj;

    void OnEnable() override;
    void Update() override;

    void ChangeCamera();

  private:
    // Shows the view `view`; false when the car cannot show it.
    bool ShowView(int view);
    template <class Marker>
    void TakeMarkerPose(const Ref<Marker>& marker);
};
