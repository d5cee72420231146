/*
 * Stores a line's points and rebuilds them into a strip mesh each time PrepareFrame runs. The mesh
 * is created on the first run and reused afterwards; until then bounds() is an empty box at the
 * transform's position.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/StripBuilder.h"
#include "engine/services/Debug.h"

void LineRenderer::SetPositionCount(int count) {
    // A negative count empties the line; shrinking drops points from the end.
    positions.resize(std::max(count, 0));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogWarning("LineRenderer.SetPosition: index " + std::to_string(index) + " out of range");
        return;
    }
    positions[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[index] : Vector3::zero;
}

Bounds LineRenderer::bounds() const {
    Mesh* m = mesh_.get();
    return m ? m->bounds() : Bounds(transform()->position(), Vector3::zero);
}

void LineRenderer::PrepareFrame() {
    Mesh* mesh = mesh_.get();
    if (!mesh) {
        mesh = World::current().CreateAsset<Mesh>();
        mesh->SetName("Line");
        mesh_ = mesh;
    }
    // Works on a copy, so the transform and the closing point never alter the stored positions.
    std::vector<Vector3> pts = positions;
    if (!useWorldSpace)
        for (Vector3& p : pts) p = transform()->TransformPoint(p);
    // Three points become four, the last equal to the first; two points stay an open line.
    if (loop && pts.size() > 2) pts.push_back(pts.front());
    BuildStrip(*mesh, pts, StripEye(), startWidth, endWidth, startColor, endColor);
}

REGISTER_COMPONENT(LineRenderer, Renderer) {
    FIELDS(positions, startWidth, endWidth, startColor, endColor, useWorldSpace, loop);
    METHODS(SetVertexCount);
}
