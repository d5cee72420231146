/*
 * Registers the lane-drawing component and names its settings and route values for the type
 * registry. Its one piece of behaviour, the Awake that disables it, is in the header.
 */
#include "game/city/traffic/PathLineDrawer.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/TrafficVehiclePathPoint.h"

REGISTER_COMPONENT(PathLineDrawer, Behaviour) {
    FIELDS(showPointsColorAndSizeSettings, normalPathPointsColor, normalPathColor, normalArrowsColor,
           specialPathPointsColor, specialPathColor, specialArrowsColor, borderColor, sphereSize,
           drawNotSmoothLinesAndArrows, editorVisualisationSubsteps, pointList, numPoints, points, distances,
           Length, smoothRoute, p0n, p1n, p2n, p3n, i, P0, P1, P2, P3);
}
