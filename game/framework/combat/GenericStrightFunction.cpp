/*
 * Moves a point along a segment by a walked length. The update methods advance actualLength, and
 * GetActualPoint turns it into a position and remembers it in lastPosition, where SetTarget begins
 * the next segment. Only GetActualPoint measures totalLength, so UpdateUntilEnd stops at the real
 * end only after that call.
 */
#include "game/framework/combat/GenericStrightFunction.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

REGISTER_STRUCT(GenericStrightFunction) {
    FIELDS(pointA, pointB, lastPosition, totalLength, actualLength, endState, amount, timePercentage,
           actualDistance, actualProportion);
}

void GenericStrightFunction::SetInitialPoint(const Vector3& v) {
    pointA = v;
    lastPosition = v;
}

void GenericStrightFunction::SetTarget(const Vector3& v) {
    // The walked length stays as it is; Restart is what zeroes it.
    pointA = lastPosition;
    pointB = v;
}

void GenericStrightFunction::setAB(const Vector3& a, const Vector3& b) {
    pointA = a;
    pointB = b;
    lastPosition = a;
}

void GenericStrightFunction::Restart() {
    actualLength = 0.0f;
    endState = false;
}

Vector3 GenericStrightFunction::GetPointPorLength(float length) {
    actualProportion = length / totalLength;
    lastPosition = pointB * actualProportion + pointA * (1.0f - actualProportion);
    return lastPosition;
}

Vector3 GenericStrightFunction::GetPoint(float /*length*/) {
    return GetActualPoint();
}

Vector3 GenericStrightFunction::GetActualPoint() {
    actualDistance = Vector3::Distance(pointA, pointB);
    // Coinciding ends would divide by zero below; totalLength keeps its former value.
    if (actualDistance == 0.0f) {
        lastPosition = pointA;
        return lastPosition;
    }
    totalLength = actualDistance;
    timePercentage = actualLength / actualDistance;
    lastPosition = pointB * timePercentage + pointA * (1.0f - timePercentage);
    return lastPosition;
}

void GenericStrightFunction::UpdateUntilEnd(float time) {
    // Never overshoots: 2.5 plus 100 on a line of 10 stops at 10.
    actualLength = std::min(actualLength + time, totalLength);
    endState = actualLength >= totalLength;
}

void GenericStrightFunction::Update(float time) {
    actualLength += time;
    // With a length of 10, 8.5 stays and 9.1 starts again at 0.
    if (actualLength > totalLength - 1.0f) {
        actualLength = 0.0f;
        endState = false;
    }
}
