#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// Editor tool of the map art; nothing in the game uses it. Taking a snapshot does nothing in the game.
class SnapShot : public Behaviour {
  public:
    void TakeSnapshot() {}
    // "MapSnapshot_<scene>_<width>x<height>_<local time yyyy-MM-dd_HH-mm-ss>.png".
    static std::string SnapshotName(int width, int height);
};
