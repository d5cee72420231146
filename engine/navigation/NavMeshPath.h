#pragma once

#include <vector>

#include "engine/math/Vector3.h"

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// The corners of a path across the navigation mesh, from start to end.
class NavMeshPath {
  public:
    const std::vector<Vector3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    void ClearCorners() {
        corners_.clear();
        status_ = NavMeshPathStatus::PathInvalid;
    }
    // Length along the corners.
    float Length() const;

    void Set(std::vector<Vector3> corners, NavMeshPathStatus status) {
        corners_ = std::move(corners);
        status_ = status;
    }

  private:
    std::vector<Vector3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};
