#pragma once

#include <vector>

class GameObject;

// The particle viewer: the effect examples one at a time above a pedestal, a gun beside the weapon effects,
// their title and description, and buttons for the previous and the next. A scene names the generator
// "particleviewer".
class ParticleViewerScene {
  public:
    static constexpr const char* kGenerator = "particleviewer";

    static void Build(std::vector<GameObject*>& roots);
};
