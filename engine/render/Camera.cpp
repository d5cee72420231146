/*
 * Turns a transform and a few lens settings into matrices, point conversions, rays and culling
 * planes, and keeps the registry of enabled cameras that the static lookups read. World points
 * pass through view space to a 0..1 viewport and then to pixels inside pixelRect; the reverse path
 * undoes the same steps with the same clamped values, so the two round-trip. Nothing is cached:
 * matrices and sizes are worked out on each call from the current fields, transform and target.
 * Cameras enter the registry in OnEnable and leave in OnDisable, so a camera is not found before
 * it is enabled.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/render/Registry.h"
#include "engine/render/RenderPipeline.h"
#include "engine/services/RunState.h"
#include "engine/services/Screen.h"

namespace {

const RunSlot<Registry<Camera>> runRegistry;

Registry<Camera>& Cameras() {
    return *runRegistry;
}

// Keeps a degenerate camera (zero FOV, near == far) from producing NaNs.
float SafeNear(const Camera& c) {
    // The floor keeps near above zero, which a perspective projection needs for its depth terms.
    return std::max(c.nearClipPlane, 1e-4f);
}
float SafeFar(const Camera& c) {
    // Far stays at least 0.001 past the corrected near: near 5 and far 5 give 5 and 5.001, so the
    // depth range is not zero.
    return std::max(c.farClipPlane, SafeNear(c) + 1e-3f);
}
float TanHalfFov(const Camera& c) {
    // Half the angle, because the view spreads equally above and below the axis: 60 degrees gives
    // tan 30, about 0.577. Results divide by this value, so it must not reach zero, and the
    // tangent blows up as the full angle nears 180.
    return std::tan(std::clamp(c.fieldOfView, 1e-3f, 179.0f) * 0.5f * Mathf::Deg2Rad);
}

}  // namespace

Camera* Camera::main() {
    for (Camera* c : Cameras().Items())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Cameras().Items())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

int Camera::allCamerasCount() {
    // Builds the whole list just to count it, so a caller that needs both should take the list
    // once.
    return static_cast<int>(allCameras().size());
}

Camera* Camera::current() {
    RenderPipeline* p = RenderPipeline::instance();
    return p ? p->currentCamera() : nullptr;
}

void Camera::OnEnable() {
    Cameras().Add(this);
}
void Camera::OnDisable() {
    Cameras().Remove(this);
}

float Camera::targetWidth() const {
    if (RenderTexture* t = targetTexture.get()) return static_cast<float>(t->width());
    return static_cast<float>(Screen::width());
}

float Camera::targetHeight() const {
    if (RenderTexture* t = targetTexture.get()) return static_cast<float>(t->height());
    return static_cast<float>(Screen::height());
}

// Clamps the edges rather than the width, so a rect hanging off the target loses the part outside.
// With x = -0.25 and width 0.5 the edges become 0 and 0.25, which on an 800 pixel target is 200
// pixels from x = 0. A rect wholly outside ends up with zero size, not a negative one.
Rect Camera::pixelRect() const {
    float w = targetWidth(), h = targetHeight();
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return Rect(x0 * w, y0 * h, std::max(x1 - x0, 0.0f) * w, std::max(y1 - y0, 0.0f) * h);
}

int Camera::pixelWidth() const {
    return static_cast<int>(pixelRect().width);
}
int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height);
}

float Camera::aspect() const {
    Rect r = pixelRect();
    // An empty viewport reports a square aspect, since this value is used as a divisor.
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // The scale is fixed at one, so scaling the camera's object or its parents does not stretch
    // the view.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return cameraToWorldMatrix().inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // The size is half the height: size 5 at aspect 2 shows 20 by 10 world units.
        float h = std::max(orthographicSize, 1e-4f), w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, SafeNear(*this), SafeFar(*this));
    }
    return Matrix4x4::Perspective(std::clamp(fieldOfView, 1e-3f, 179.0f), aspect(), SafeNear(*this),
                                  SafeFar(*this));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    if (orthographic) {
        float h = std::max(orthographicSize, 1e-4f), w = h * aspect();
        return {view.x / w * 0.5f + 0.5f, view.y / h * 0.5f + 0.5f, view.z};
    }
    float t = TanHalfFov(*this);
    // Points exactly on the camera plane have no projection; nudge them to keep the maths finite.
    float z = std::fabs(view.z) < 1e-6f ? (view.z < 0.0f ? -1e-6f : 1e-6f) : view.z;
    // At distance z the view reaches z * t above the axis, so the division gives -1..1 and the
    // rest maps it to 0..1. With a 90 degree view, t is 1 and a point 5 up and 5 ahead gives y =
    // 1, the top edge. The returned z is the true depth, not the nudged one, so the reverse
    // conversion gets the real distance.
    return {view.x / (z * t * aspect()) * 0.5f + 0.5f, view.y / (z * t) * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    Rect r = pixelRect();
    // Pixels are measured from the viewport's own corner; an empty viewport gives 0 instead of
    // dividing by zero.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

// Inverse of WorldToViewportPoint: back to -1..1, then out to the view's half size at depth v.z.
// In perspective that size shrinks with depth, so at v.z = 0 any x and y land on the camera's
// position.
Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    Vector3 local;
    if (orthographic) {
        float h = std::max(orthographicSize, 1e-4f);
        local = {nx * h * aspect(), ny * h, v.z};
    } else {
        float t = TanHalfFov(*this);
        local = {nx * t * aspect() * v.z, ny * t * v.z, v.z};
    }
    return cameraToWorldMatrix().MultiplyPoint3x4(local);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

// The incoming z is ignored. Perspective rays fan out from the camera through the near-plane
// point, while orthographic rays are parallel and differ just in where they start.
Ray Camera::ViewportPointToRay(const Vector3& v) const {
    float n = SafeNear(*this);
    Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, n});
    if (orthographic) return Ray(nearPoint, transform()->forward());
    return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

void Camera::CalculateFrustumPlanes(Plane planes[6]) const {
    CalculateFrustumPlanes(projectionMatrix() * worldToCameraMatrix(), planes);
}

void Camera::CalculateFrustumPlanes(const Matrix4x4& m, Plane planes[6]) {
    // Gribb-Hartmann: the rows of the view-projection matrix give the clip planes.
    Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    // A point is inside when its clip x, y and z lie between -w and w. For the left side that is x
    // + w >= 0, which is the row sum r3 + r0 applied to the point; the other five follow the same
    // way.
    Vector4 p[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) {
        Vector3 n(p[i].x, p[i].y, p[i].z);
        float len = n.magnitude();
        // The offset is divided by the same length as the normal, so distances come out in world
        // units, as the box test in IsVisible needs. A zero normal gets a fixed plane in place of
        // a division by zero.
        planes[i] = len > 0.0f ? Plane(n / len, p[i].w / len) : Plane(Vector3::up, 0.0f);
    }
}

bool Camera::IsVisible(const Bounds& b) const {
    Plane planes[6];
    CalculateFrustumPlanes(planes);
    Vector3 c = b.center(), e = b.extents();
    for (const Plane& p : planes) {
        const Vector3& n = p.normal();
        // How far the box reaches along the plane's normal. It is outside once its centre is
        // further than that behind one plane; a box near a frustum corner can pass while being out
        // of view, which costs a draw but does not drop anything visible.
        float r = e.x * std::fabs(n.x) + e.y * std::fabs(n.y) + e.z * std::fabs(n.z);
        if (p.GetDistanceToPoint(c) < -r) return false;
    }
    return true;
}

void Camera::Render() {
    if (RenderPipeline* p = RenderPipeline::instance()) p->RenderCamera(this);
}

// Names go by position from 0 while the enum starts at 1, so "None" fills the empty slot and
// "Skybox" lines up with 1. Reordering either side would break the match.
REGISTER_ENUM(CameraClearFlags, "None", "Skybox", "SolidColor", "Depth", "Nothing");
REGISTER_COMPONENT(Camera, Behaviour) {
    FIELDS(fieldOfView, nearClipPlane, farClipPlane, depth, rect, cullingMask, orthographic, orthographicSize,
           clearFlags, backgroundColor, targetTexture, useOcclusionCulling, allowHDR);
    METHODS(Render);
}
