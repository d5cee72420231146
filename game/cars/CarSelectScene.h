#pragma once

#include <vector>

class GameObject;

// The car selection screen: four player-family cars and a truck with its trailer parked in a row, a
// dashboard, and the camera with the car cameras and the selection screen beside them. A scene names the
// generator "carselect".
class CarSelectScene {
  public:
    static constexpr const char* kGenerator = "carselect";
    static constexpr int kCars = 5;  // the last is the truck

    static void Build(std::vector<GameObject*>& roots);
};
