#pragma once

// Lookup of the scene's minimap and viewport-to-map placement.
class MiniMapUtils {
  public:
};
