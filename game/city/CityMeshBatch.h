#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Mesh;

// Axis-aligned boxes and flat quads gathered into one mesh, so that a block or the
// whole road net is drawn with one call instead of one per piece.
class CityMeshBatch {
  public:
    // Side faces carry window coordinates (u along the wall in bays of `bayWidth`,
    // v up the wall in floors of `floorHeight`); top and bottom faces read the corner
    // texel, which is plain wall.
    void AddFacadeBox(const Vector3& center, const Vector3& size, float bayWidth, float floorHeight);
    // Every face mapped once over its own extent divided by `tile` metres.
    void AddBox(const Vector3& center, const Vector3& size, float tile = 1.0f);
    // An upward quad at height y.
    void AddQuad(float minX, float minZ, float maxX, float maxZ, float y, float tile = 1.0f);

    bool empty() const { return triangles_.empty(); }
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }
    // A mesh owned by the current world (null when nothing was added).
    Mesh* Build() const;

  private:
    void AddFace(const Vector3& origin, const Vector3& du, const Vector3& dv, const Vector3& normal,
                 const Vector2& uv0, const Vector2& uv1);

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
};
