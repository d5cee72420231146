#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Camera;
class GameObject;
class VCXCarControllerV2;

// Immediate-mode car selection screen: the camera glides to one parked car at a time; the chosen one is
// handed to the player's control and the car cameras.
class VCXCarChange : public ::Behaviour {
  public:
    std::vector<Ref<::GameObject>> objects;
    Ref<::GameObject> activeObject;
    int activeObjectIdx = 0;
    Ref<::Camera> mainCamera;
    bool selectScreen = true;
    Vector3 cameraOffset = Vector3(0, 1, 0);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

    // The screen's buttons: "Next", "Previous", "Select" and "Select Screen".
    void ShowNext();
    void ShowPrevious();
    void SelectShown();
    void BackToSelectScreen();

  private:
    void CollectCars();
    ::GameObject* Shown() const;
    ::VCXCarControllerV2* ShownModel() const;
};
