#pragma once

#include <vector>

#include "engine/core/Mesh.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// Fills `mesh` with a ribbon through `points` that turns its face to `eye`;
// width and colour are interpolated from start to end.
void BuildStrip(Mesh& mesh, const std::vector<Vector3>& points, const Vector3& eye, float startWidth,
                float endWidth, const Color& startColor, const Color& endColor);
// Where ribbons face: the main camera, else a point above the origin.
Vector3 StripEye();
