/*
 * Adds up the distances between neighbouring corners; fewer than two give 0.
 */
#include "engine/navigation/NavMeshPath.h"

float NavMeshPath::Length() const {
    float length = 0.0f;
    for (size_t i = 1; i < corners_.size(); ++i) length += Vector3::Distance(corners_[i - 1], corners_[i]);
    return length;
}
