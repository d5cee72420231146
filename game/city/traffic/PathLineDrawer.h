/*
 * Stores colours, sizes and route values for showing a lane, together with their defaults. It
 * contains no drawing code: its one method, Awake, disables the component, and the rest is plain
 * data that the matching source file names to the type registry.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

// A forward declaration is enough, because the class is named here only inside Ref.
class TrafficVehiclePathPoint;

// Editing aid for lanes; switches itself off at creation.
class PathLineDrawer : public ::Behaviour {
  public:
    bool showPointsColorAndSizeSettings = false;
    Color normalPathPointsColor = Color::red;
    Color normalPathColor = Color::blue;
    Color normalArrowsColor = Color::red;
    Color specialPathPointsColor = Color::blue;
    Color specialPathColor = Color::yellow;
    Color specialArrowsColor = Color::red;
    Color borderColor = Color::black;
    float sphereSize = 3.0f;
    bool drawNotSmoothLinesAndArrows = false;
    int editorVisualisationSubsteps = 100;
    std::vector<Ref<::TrafficVehiclePathPoint>> pointList;
    int numPoints = 0;
    std::vector<Vector3> points;
    std::vector<float> distances;
    float Length = 0.0f;
    bool smoothRoute = true;
    int p0n = 0;
    int p1n = 0;
    int p2n = 0;
    int p3n = 0;
    float i = 0.0f;
    Vector3 P0;
    Vector3 P1;
    Vector3 P2;
    Vector3 P3;

    // Only an editing aid: it has nothing to do in play.
    void Awake() override { SetEnabled(false); }
};
