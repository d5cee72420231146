#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"

class Mesh;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Something drawn with materials. Subclasses say which mesh to draw and where;
// visibility callbacks (OnBecameVisible/Invisible) go to the object's
// components when the renderer enters or leaves the view of any camera.
class Renderer : public Behaviour {
  public:
    std::vector<Ref<Material>> sharedMaterials;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    // Promised never to move, change mesh or switch off: merged at scene load
    // with static neighbours sharing its material (StaticBatcher).
    bool isStatic = false;

    // The first shared material (null when there is none).
    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    // This renderer's own copy of its first material, made on first use.
    Material* material();
    void SetMaterial(Material* material);
    // Own copies of every material.
    std::vector<Material*> materials();
    void SetMaterials(const std::vector<Material*>& materials);

    bool castShadows() const { return shadowCastingMode != ShadowCastingMode::Off; }
    void SetCastShadows(bool cast) {
        shadowCastingMode = cast ? ShadowCastingMode::On : ShadowCastingMode::Off;
    }
    // Drawn into shadow maps but never seen by a camera.
    bool shadowsOnly() const { return shadowCastingMode == ShadowCastingMode::ShadowsOnly; }
    bool isVisible() const { return visible_; }
    // World-space bounds of what is drawn.
    virtual Bounds bounds() const;

    // For the renderer module: the mesh to draw and its model matrix (null: nothing to draw).
    virtual Mesh* renderMesh() const { return nullptr; }
    virtual Matrix4x4 renderMatrix() const;
    // Called before culling each frame; lines, trails and particles rebuild their meshes here.
    virtual void PrepareFrame() {}
    // The shader drawn with when no material is set; none means the magenta placeholder.
    virtual const char* defaultShaderName() const { return nullptr; }
    // Set by the renderer module; sends the visibility messages on a change.
    void SetVisible(bool visible);
    // LOD groups switch renderers off without touching `enabled`.
    bool lodHidden() const { return lodHidden_; }
    void SetLodHidden(bool hidden) { lodHidden_ = hidden; }
    // Set by the static batcher while a merged mesh draws this renderer.
    bool inStaticBatch() const { return inStaticBatch_; }
    void SetInStaticBatch(bool batched) { inStaticBatch_ = batched; }

    static std::vector<Renderer*> allRenderers();

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool visible_ = false;
    bool lodHidden_ = false;
    bool inStaticBatch_ = false;
    std::vector<Ref<Material>> ownMaterials_;
};
