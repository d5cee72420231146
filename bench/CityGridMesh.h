#pragma once

// The street grid both navigation benchmarks bake: square blocks as obstacles on a flat ground.

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshBuildInput.h"

namespace bench {

inline constexpr float kGridStreet = 10.0f;
inline constexpr float kGridBlock = 30.0f;

inline NavMeshBuildInput CityGrid(float size) {
    NavMeshBuildInput input;
    input.AddGround(Vector3::zero, size, size);
    const float pitch = kGridBlock + kGridStreet;
    const int count = static_cast<int>(size / pitch);
    const float start = -size * 0.5f + kGridStreet + kGridBlock * 0.5f;
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j)
            input.AddBox(Matrix4x4::identity, Vector3(start + i * pitch, 6, start + j * pitch),
                         Vector3(kGridBlock, 12, kGridBlock), NavMeshBuildInput::kObstacle);
    return input;
}

}  // namespace bench
