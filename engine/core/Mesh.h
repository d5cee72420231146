#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

enum class PrimitiveType;

// Triangle geometry shared by renderers, mesh colliders and the navigation bake.
// `version()` changes with every edit so that users can rebuild their copies.
class Mesh : public Object {
  public:
    Mesh() = default;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> v);
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> n);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> c);
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void SetTangents(std::vector<Vector4> t);
    const std::vector<int>& triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> t);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    void RecalculateNormals();
    void Clear();
    uint64_t version() const { return version_; }
    bool isReadable() const { return true; }

    // The engine's unit primitives: cube 1×1×1, sphere of radius 0.5, capsule 2 high,
    // cylinder 2 high, plane 10×10 facing up, quad 1×1 facing -Z.
    static Mesh* Primitive(PrimitiveType type);
    static void BuildPrimitive(PrimitiveType type, Mesh& out);

  private:
    void Touch() { ++version_; }
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<Vector4> tangents_;
    std::vector<int> triangles_;
    Bounds bounds_;
    uint64_t version_ = 1;
};
