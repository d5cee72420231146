/*
 * Declares a renderer that draws a ribbon through its object's recent positions. PrepareFrame
 * updates the points and the mesh; renderMesh and bounds then report that mesh, so before the
 * first PrepareFrame there is none to draw.
 */
#pragma once

#include <deque>

#include "engine/core/Mesh.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

// A fading ribbon behind a moving object. Setting `time` to 0 for a frame clears it.
class TrailRenderer : public Renderer {
  public:
    float time = 5.0f;  // seconds a point lives
    float startWidth = 1.0f;
    float endWidth = 0.0f;
    Color startColor = Color::white;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;
    bool autodestruct = false;
    bool emitting = true;

    void Clear();
    int positionCount() const { return static_cast<int>(points_.size()); }

    Mesh* renderMesh() const override { return mesh_.get(); }
    // Points are stored in world space, so the object's own transform must not be applied again.
    Matrix4x4 renderMatrix() const override { return Matrix4x4::identity; }
    Bounds bounds() const override;
    void PrepareFrame() override;
    const char* defaultShaderName() const override { return "Sprites/Default"; }
    void OnDisable() override;

  private:
    struct Point {
        Vector3 position;
        float born = 0.0f;
    };
    // Oldest at the front, newest at the back, so expiry pops from the front.
    std::deque<Point> points_;
    Ref<Mesh> mesh_;
    // Stays true once a point has existed, even after Clear; autodestruct depends on it.
    bool hadPoints_ = false;
};
