#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"

class Bounds;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Looks down its transform's forward axis. View space is the world frame as
// the camera sees it (X right, Y up, Z forward); screen points are pixels from
// the bottom-left corner of the screen (or target texture), z the distance in
// front of the camera (negative behind it).
class Camera : public Behaviour {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;                 // lower draws first
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport, normalised
    LayerMask cullingMask = -1;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    Ref<RenderTexture> targetTexture;
    bool useOcclusionCulling = true;
    bool allowHDR = false;
    float stereoSeparation = 0.022f;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Every enabled camera, in creation order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();
    // The camera being drawn (during its render and effects), else null.
    static Camera* current();

    float aspect() const;
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Pixels of the whole target this camera draws into (screen or texture).
    float targetWidth() const;
    float targetHeight() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;
    Vector3 velocity() const { return {}; }

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // z is the distance in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // Rays start on the near plane.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // Six planes facing inwards: left, right, bottom, top, near, far.
    void CalculateFrustumPlanes(Plane planes[6]) const;
    // The inward-facing planes of any view-projection matrix's clip volume.
    static void CalculateFrustumPlanes(const Matrix4x4& worldToProjection, Plane planes[6]);
    bool IsVisible(const Bounds& worldBounds) const;

    void Render();

    void OnEnable() override;
    void OnDisable() override;
};
