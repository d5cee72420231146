#pragma once

#include <string>
#include <vector>

class GameObject;

// The showroom scenes: one show handler over models made of plain shapes, on a turntable, with on-screen
// buttons for the previous and the next model. A scene names the generator "showroom" with its kind:
// "military", "cars", "sportscars", "characters", "buildings" or "furniture".
class ShowroomScenes {
  public:
    static constexpr const char* kGenerator = "showroom";

    // False (and nothing built) for an unknown kind.
    static bool Build(const std::string& kind, std::vector<GameObject*>& roots);
};
