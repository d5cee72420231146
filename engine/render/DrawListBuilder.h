#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/DrawList.h"
#include "engine/render/StaticBatcher.h"
#include "engine/render/TerrainMeshCache.h"

class Bounds;
class Camera;
class Light;
class Material;
class Mesh;
class Renderer;
class World;

// Turns the scene into per-camera draw lists: culls renderers, static
// batches, terrains, particles, text, flares and queued meshes by the camera's
// layer mask and frustum, picks the lights, fits the sun's shadow box and
// culls its casters to it, picks the sky, and sorts. It makes no GL calls, so
// it runs the same in a window and headless.
//
// Particle and text meshes are shared between cameras: a list is meant to be
// drawn before the next one is built.
class DrawListBuilder {
  public:
    explicit DrawListBuilder(World& world) : world_(world), terrainMeshes_(world), statics_(world) {}

    // The enabled cameras, lowest depth first (creation order among equals).
    static std::vector<Camera*> CamerasInDrawOrder();

    DrawList Build(Camera& camera);

    // Adds a mesh to every camera's list until ClearQueue (Graphics::DrawMesh).
    void Queue(Mesh* mesh, const Matrix4x4& matrix, Material* material, int layer);
    void ClearQueue() { queued_.clear(); }

    StaticBatcher& staticBatches() { return statics_; }

  private:
    struct QueuedMesh {
        Ref<Mesh> mesh;
        Matrix4x4 matrix;
        Ref<Material> material;
        int layer;
    };

    void AddRenderers(DrawList& list, const std::vector<Renderer*>& renderers, const Plane planes[6]);
    void AddStaticBatches(DrawList& list, const Plane planes[6]);
    void AddShadows(DrawList& list, const std::vector<Renderer*>& renderers, const Camera& camera);
    void AddSpotShadow(DrawList& list, const std::vector<Renderer*>& renderers);
    void AddPointShadow(DrawList& list, const std::vector<Renderer*>& renderers);
    void AddShadowCasters(DrawShadow& shadow, const std::vector<Renderer*>& renderers, const Light& light,
                          const Plane planes[6]);
    void AddQueued(DrawList& list);
    void AddTerrains(DrawList& list, const Plane planes[6]);
    void AddParticles(DrawList& list);
    void AddTextMeshes(DrawList& list);
    void AddFlares(DrawList& list, const Plane planes[6]);
    // The engine's shared material for a shader drawn with no material set.
    Material* DefaultMaterial(const char* shaderName);
    void Add(DrawList& list, Mesh* mesh, const Matrix4x4& model, Material* material, const Color& tint,
             const Vector3& centre, const Object* source, bool receiveShadows = true);

    World& world_;
    TerrainMeshCache terrainMeshes_;
    StaticBatcher statics_;
    std::vector<QueuedMesh> queued_;
    std::map<std::string, Ref<Material>, std::less<>> defaultMaterials_;
};
