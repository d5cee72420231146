#pragma once

#include "engine/math/Matrix4x4.h"

class Material;
class Mesh;
class RenderTexture;
class Texture;

// Immediate drawing for image effects and one-off meshes.
class Graphics {
  public:
    // Draws `source` through `material` (a plain copy when null) into `dest`
    // (null: the camera's output). A blit onto its own source goes through a
    // temporary target. Headless this only counts the write.
    static void Blit(Texture* source, RenderTexture* dest, Material* material = nullptr, int pass = -1);
    static void Blit(Texture* source, Material* material);
    // Queues `mesh` for this frame's cameras.
    static void DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int layer = 0);
    // Draw calls issued in the last rendered frame (for the benchmarks).
    static int drawCallsLastFrame();
};
