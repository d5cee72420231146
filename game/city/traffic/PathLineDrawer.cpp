#include "game/city/traffic/PathLineDrawer.h"

#include "engine/core/TypeRegistry.h"
#include "game/city/traffic/TrafficVehiclePathPoint.h"

REGISTER_COMPONENT(PathLineDrawer, Behaviour) {
    type.Field("showPointsColorAndSizeSettings", &PathLineDrawer::showPointsColorAndSizeSettings)
        .Field("normalPathPointsColor", &PathLineDrawer::normalPathPointsColor)
        .Field("normalPathColor", &PathLineDrawer::normalPathColor)
        .Field("normalArrowsColor", &PathLineDrawer::normalArrowsColor)
        .Field("specialPathPointsColor", &PathLineDrawer::specialPathPointsColor)
        .Field("specialPathColor", &PathLineDrawer::specialPathColor)
        .Field("specialArrowsColor", &PathLineDrawer::specialArrowsColor)
        .Field("borderColor", &PathLineDrawer::borderColor)
        .Field("sphereSize", &PathLineDrawer::sphereSize)
        .Field("drawNotSmoothLinesAndArrows", &PathLineDrawer::drawNotSmoothLinesAndArrows)
        .Field("editorVisualisationSubsteps", &PathLineDrawer::editorVisualisationSubsteps)
        .Field("pointList", &PathLineDrawer::pointList)
        .Field("numPoints", &PathLineDrawer::numPoints)
        .Field("points", &PathLineDrawer::points)
        .Field("distances", &PathLineDrawer::distances)
        .Field("Length", &PathLineDrawer::Length)
        .Field("smoothRoute", &PathLineDrawer::smoothRoute)
        .Field("p0n", &PathLineDrawer::p0n)
        .Field("p1n", &PathLineDrawer::p1n)
        .Field("p2n", &PathLineDrawer::p2n)
        .Field("p3n", &PathLineDrawer::p3n)
        .Field("i", &PathLineDrawer::i)
        .Field("P0", &PathLineDrawer::P0)
        .Field("P1", &PathLineDrawer::P1)
        .Field("P2", &PathLineDrawer::P2)
        .Field("P3", &PathLineDrawer::P3);
}
