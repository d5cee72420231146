/*
 * Records where an object has been and turns those points into a ribbon mesh. PrepareFrame drops
 * expired points, adds a new one if the object has moved far enough, and rebuilds the mesh from
 * what is left; the order matters because the self-destruct test looks at the list after both
 * steps.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/StripBuilder.h"

void TrailRenderer::Clear() {
    points_.clear();
}

// Points are dropped so that a trail enabled again elsewhere doesn't stretch back to its old
// place.
void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    points_.clear();
}

Bounds TrailRenderer::bounds() const {
    Mesh* m = mesh_.get();
    return m ? m->bounds() : Bounds(transform()->position(), Vector3::zero);
}

void TrailRenderer::PrepareFrame() {
    float now = Time::time();
    if (!(time > 0.0f)) points_.clear();
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    Vector3 here = transform()->position();
    if (emitting && time > 0.0f &&
        (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance))
        points_.push_back({here, now});
    // Needs an earlier point, so a trail that has yet to emit isn't destroyed on its first frame.
    if (autodestruct && hadPoints_ && points_.empty()) {
        Object::Destroy(gameObject());
        return;
    }
    hadPoints_ = hadPoints_ || !points_.empty();
    Mesh* mesh = mesh_.get();
    if (!mesh) {
        mesh = World::current().CreateAsset<Mesh>();
        mesh->SetName("Trail");
        mesh_ = mesh;
    }
    // Oldest point first: the strip runs from the tail (end width) to the head (start width).
    std::vector<Vector3> pts;
    // Walks from the newest point back to the oldest.
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) pts.push_back(it->position);
    // Joins the ribbon to the object between recorded points, such as after a move of 0.05 with a
    // minimum of 0.1.
    if (!pts.empty() && pts.front() != here) pts.insert(pts.begin(), here);
    BuildStrip(*mesh, pts, StripEye(), startWidth, endWidth, startColor, endColor);
}

REGISTER_COMPONENT(TrailRenderer, Renderer) {
    FIELDS(time, startWidth, endWidth, startColor, endColor, minVertexDistance, autodestruct, emitting);
    METHODS(Clear);
}
