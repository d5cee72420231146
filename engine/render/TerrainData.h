#pragma once

// Terrain data moved to its own module below physics and navigation; this keeps
// the render-side includes that still name the old place compiling.
#include "engine/terrain/TerrainData.h"
