#pragma once

#include <vector>

class GameObject;

// The car selection screen: four player-family cars parked in a row and the camera with the car cameras
// and the selection screen beside them. A scene names the generator "carselect".
class CarSelectScene {
  public:
    static constexpr const char* kGenerator = "carselect";
    static constexpr int kCars = 4;

    static void Build(std::vector<GameObject*>& roots);
};
