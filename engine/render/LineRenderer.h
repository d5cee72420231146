/*
 * Declares a renderer whose geometry comes from a point list instead of a fixed mesh. Setters only
 * change stored values; PrepareFrame turns them into the mesh that renderMesh() hands out, so
 * edits show after its next run.
 */
#pragma once

#include <vector>

#include "engine/core/Mesh.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

// A strip of camera-facing segments through a list of points.
class LineRenderer : public Renderer {
  public:
    std::vector<Vector3> positions;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);
    void SetVertexCount(int count) { SetPositionCount(count); }
    // Out-of-range indices are refused with a warning.
    void SetPosition(int index, const Vector3& position);
    // Out-of-range indices give zero, without the warning SetPosition logs.
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    void SetColors(const Color& start, const Color& end) {
        startColor = start;
        endColor = end;
    }

    Mesh* renderMesh() const override { return mesh_.get(); }
    // Identity because PrepareFrame already puts local points into world space; the transform's
    // matrix would apply twice.
    Matrix4x4 renderMatrix() const override { return Matrix4x4::identity; }
    Bounds bounds() const override;
    void PrepareFrame() override;
    const char* defaultShaderName() const override { return "Sprites/Default"; }

  private:
    // Null until the first PrepareFrame, and so is renderMesh().
    Ref<Mesh> mesh_;
};
