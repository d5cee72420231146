#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

// World-space triangles that a navigation mesh is baked from. Each triangle is
// either walkable, on an area 0..15, or an obstacle that cuts the mesh.
class NavMeshBuildInput {
  public:
    static constexpr int kObstacle = -1;
    static constexpr int kMaxArea = 15;

    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c, int area);
    // `indices` holds three vertex indices per triangle; vertices are mapped by `toWorld`.
    void AddMesh(const Matrix4x4& toWorld, const std::vector<Vector3>& vertices,
                 const std::vector<int>& indices, int area);
    // A box of `size` around `center`, in the space of `toWorld`.
    void AddBox(const Matrix4x4& toWorld, const Vector3& center, const Vector3& size, int area);
    // World-space sphere and capsule (axis from `a` to `b`), as closed low-poly shells.
    void AddSphere(const Vector3& center, float radius, int area);
    void AddCapsule(const Vector3& a, const Vector3& b, float radius, int area);
    // A flat walkable rectangle on the XZ plane: the usual floor of tests and tools.
    void AddGround(const Vector3& center, float sizeX, float sizeZ, int area = 0);

    const std::vector<float>& vertices() const { return vertices_; }  // x, y, z per vertex
    const std::vector<int>& triangles() const { return triangles_; }  // three indices per triangle
    const std::vector<int>& areas() const { return areas_; }          // one per triangle
    int triangleCount() const { return static_cast<int>(areas_.size()); }
    bool hasWalkable() const { return walkableCount_ > 0; }
    // Bounds of the walkable triangles only (obstacles outside them do not matter).
    const Bounds& walkableBounds() const { return walkableBounds_; }
    // Bounds of every triangle.
    const Bounds& bounds() const { return bounds_; }
    void Clear();

  private:
    int AddVertex(const Vector3& v);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<int> areas_;
    Bounds walkableBounds_;
    Bounds bounds_;
    int walkableCount_ = 0;
};
