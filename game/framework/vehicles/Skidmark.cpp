/*
 * Keeps skid sections in a fixed-size ring and turns linked pairs of them into one mesh of quads.
 * AddSkidMark stores a section and marks the data as changed; LateUpdate then rebuilds the whole
 * mesh, at most once a frame however many sections were added. Section numbers keep growing while
 * their slots are reused, so code must go through SectionNumbered instead of indexing the ring
 * with a number.
 */
#include "game/framework/vehicles/Skidmark.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"

REGISTER_COMPONENT(Skidmark, Behaviour) {
    FIELDS(markWidth, groundOffset, minDistance, maxMarks, indexShift, numMarks, skidmarks, updated);
}

// ---- hooks ----

void Skidmark::Awake() {
    // At least one slot, even for a zero or negative maxMarks, because SectionNumbered divides by
    // the ring size.
    skidmarks.assign(static_cast<size_t>(std::max(1, maxMarks)), ::SkidMarkSection{});
    auto* filter = GetComponent<::MeshFilter>();
    if (filter && !filter->sharedMesh) filter->SetMesh(World::current().CreateAsset<::Mesh>());
}

void Skidmark::Start() {
    // Vertices are built straight from the positions passed in, so the object must sit at the
    // origin unrotated or the marks would be drawn displaced.
    transform()->SetPosition(Vector3::zero);
    transform()->SetRotation(Quaternion::identity);
}

void Skidmark::LateUpdate() {
    if (!updated) return;
    updated = false;
    RebuildMesh();
}

// ---- public operations ----

int Skidmark::AddSkidMark(const Vector3& pos, const Vector3& normal, float intensity, int lastIndex) {
    intensity = std::min(intensity, 1.0f);
    // The returned -1 can be passed back as the next lastIndex, which starts a new strip. Nothing
    // is stored and numMarks stays as it was.
    if (intensity < 0.0f) return -1;
    ::SkidMarkSection& section = SectionNumbered(numMarks);
    // Lifted along the surface normal so the mark does not lie in the same plane as the ground.
    section.pos = pos + normal * groundOffset;
    section.normal = normal;
    section.intensity = intensity;
    section.lastIndex = lastIndex;
    if (lastIndex != -1) {
        ::SkidMarkSection& previous = SectionNumbered(lastIndex);
        // Points across the strip, along the ground. Moving along +X with an up normal gives +Z,
        // so a width of 0.2 puts the edges at z +0.1 and -0.1.
        const Vector3 dir = Vector3::Cross(section.pos - previous.pos, normal).normalized();
        SetEdges(section, dir);
        // The first section of a strip learns its direction from the second.
        if (previous.lastIndex == -1) SetEdges(previous, dir);
    }
    updated = true;
    // Returns the number before the increment: the running section number, not the slot.
    return numMarks++;
}

// ---- helpers ----

::SkidMarkSection& Skidmark::SectionNumbered(int number) {
    // The second modulo turns a negative remainder into a valid slot: with 1024 slots, -1 becomes
    // 1023.
    const int size = static_cast<int>(skidmarks.size());
    return skidmarks[static_cast<size_t>(((number % size) + size) % size)];
}

void Skidmark::SetEdges(::SkidMarkSection& section, const Vector3& dir) const {
    section.posl = section.pos + dir * markWidth * 0.5f;
    section.posr = section.pos - dir * markWidth * 0.5f;
    section.tangent = Vector4(dir.x, dir.y, dir.z, 1.0f);
}

void Skidmark::RebuildMesh() {
    auto* filter = GetComponent<::MeshFilter>();
    ::Mesh* mesh = filter ? filter->mesh() : nullptr;
    if (!mesh) return;
    std::vector<Vector3> vertices, normals;
    std::vector<Vector4> tangents;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    // Negative until the ring fills. With 1030 sections in 1024 slots it is 6, the lowest number
    // still stored.
    const int oldestKept = numMarks - static_cast<int>(skidmarks.size());
    for (int number = std::max(0, oldestKept); number < numMarks; ++number) {
        const ::SkidMarkSection& current = SectionNumbered(number);
        // Strip starts have nothing to join to. Links back to oldestKept or earlier are dropped
        // too, so in that example the first quad runs from section 7 to 8.
        if (current.lastIndex == -1 || current.lastIndex <= oldestKept) continue;
        const ::SkidMarkSection& previous = SectionNumbered(current.lastIndex);
        // Index of this quad's first corner; the triangle indices below are offsets from it.
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {previous.posl, previous.posr, current.posl, current.posr});
        normals.insert(normals.end(), {previous.normal, previous.normal, current.normal, current.normal});
        tangents.insert(tangents.end(),
                        {previous.tangent, previous.tangent, current.tangent, current.tangent});
        const Color before(0, 0, 0, previous.intensity);
        const Color after(0, 0, 0, current.intensity);
        colors.insert(colors.end(), {before, before, after, after});
        uvs.insert(uvs.end(), {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)});
        // Corners are previous left, previous right, current left, current right; the two
        // triangles share the edge between corners 1 and 2.
        triangles.insert(triangles.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
    }
    // Emptied first so the old triangles are not left pointing into a new vertex list that may be
    // shorter.
    mesh->Clear();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTangents(std::move(tangents));
    mesh->SetColors(std::move(colors));
    mesh->SetUV(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
}
