/*
 * Draws skid trails as one mesh built from a ring of sections. AddSkidMark writes a section into
 * the ring, works out its left and right edges from the section it continues, and sets updated.
 * LateUpdate then rebuilds the whole mesh once, however many sections the frame added. Section
 * numbers keep growing, and Slot maps them onto the ring, so new sections overwrite the oldest.
 */
#include "game/cars/VCXSkidmarks.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

REGISTER_STRUCT(VCXSkidmarks::MarkSection) {
    FIELDS(pos, normal, tangent, posl, posr, intensity, lastIndex);
}
REGISTER_COMPONENT(VCXSkidmarks, Behaviour) {
    FIELDS(maxMarks, markWidth, groundOffset, minDistance, indexShift, numMarks, skidmarks, updated);
}

namespace {

constexpr int kDefaultRing = 1024;
const Color kMarkInk(0.0f, 0.0f, 0.0f, 1.0f);

// The marks' own look when the scene gives none: black, faded by the vertex alpha.
Material* MarkMaterial() {
    Material* m = World::current().CreateAsset<Material>(Shader::Find("Sprites/Default"));
    m->SetName("Skidmarks");
    m->SetColor(Color::white);
    return m;
}

}  // namespace

// ---- hooks ----

void VCXSkidmarks::Awake() {
    // A ring needs at least one slot, because Slot divides by its size.
    if (maxMarks < 1) maxMarks = kDefaultRing;
    skidmarks.assign(static_cast<size_t>(maxMarks), MarkSection{});
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
    if (!GetComponent<MeshRenderer>())
        gameObject()->AddComponent<MeshRenderer>()->sharedMaterials = {MarkMaterial()};
    // A mesh already on the filter is reused, and later rebuilds replace its contents.
    if (!filter->sharedMesh) filter->SetSharedMesh(World::current().CreateAsset<Mesh>());
    mesh_ = filter->sharedMesh;
}

void VCXSkidmarks::Start() {
    // The sections are in world coordinates, so the mesh must be drawn from the origin.
    if (transform()->position() != Vector3::zero) transform()->SetPosition(Vector3::zero);
}

void VCXSkidmarks::LateUpdate() {
    if (!updated) return;
    updated = false;
    RebuildMesh();
}

// ---- operations ----

int VCXSkidmarks::AddSkidMark(Vector3 pos, Vector3 normal, float intensity, int lastIndex) {
    // 1.7 is stored as 1, while -0.1 is refused; exactly 0 still lays a section, fully
    // transparent.
    intensity = std::min(intensity, 1.0f);
    if (intensity < 0.0f || skidmarks.empty()) return -1;
    MarkSection& s = Slot(numMarks);
    s.pos = pos + normal * groundOffset;
    s.normal = normal;
    s.intensity = intensity;
    s.lastIndex = lastIndex;
    // A trail's first section has no direction yet, so its edges wait for the next one.
    // RebuildMesh skips it until then, so edges left in a reused slot are not drawn from it.
    if (lastIndex != -1) {
        MarkSection& p = Slot(lastIndex);
        // Two sections on one spot have no direction: normalising the zero vector gives no side, and the
        // quad collapses instead of filling with NaNs.
        const Vector3 side = Vector3::Cross(s.pos - p.pos, normal).normalized();
        const Vector3 half = side * (markWidth * 0.5f);
        s.posl = s.pos + half;
        s.posr = s.pos - half;
        s.tangent = Vector4(side.x, side.y, side.z, 1.0f);
        // The second section also supplies the first one's edges, at its own position. With
        // sections at z = 0 and z = 1, both ends of that quad lie at z = 1, with x at -0.1375 and
        // 0.1375.
        if (p.lastIndex == -1) {
            p.tangent = s.tangent;
            p.posl = s.pos + half;
            p.posr = s.pos - half;
        }
    }
    updated = true;
    return numMarks++;
}

// ---- helpers ----

VCXSkidmarks::MarkSection& VCXSkidmarks::Slot(int markNumber) {
    // Adding ring before the second remainder keeps negative numbers in range: with 1024 slots,
    // 1025 gives 1 and -1 gives 1023.
    const int ring = static_cast<int>(skidmarks.size());
    return skidmarks[static_cast<size_t>(((markNumber % ring) + ring) % ring)];
}

void VCXSkidmarks::RebuildMesh() {
    if (!mesh_) return;
    std::vector<Vector3> vertices, normals;
    std::vector<Vector4> tangents;
    std::vector<Color> colours;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    const int ring = static_cast<int>(skidmarks.size());
    // Until the ring has filled, slots from numMarks on hold defaults whose lastIndex of 0 looks
    // like a real link, so they must not be read.
    const int filled = std::min(numMarks, ring);
    for (int i = 0; i < filled; ++i) {
        const MarkSection& c = skidmarks[static_cast<size_t>(i)];
        // A section whose predecessor has been overwritten by the ring draws nothing.
        if (c.lastIndex == -1 || c.lastIndex <= numMarks - ring) continue;
        const MarkSection& p = Slot(c.lastIndex);
        // Vertices are not shared between quads, so indices start from the current count: the
        // second quad uses 4, 6, 5 and 6, 7, 5.
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {p.posl, p.posr, c.posl, c.posr});
        normals.insert(normals.end(), {p.normal, p.normal, c.normal, c.normal});
        tangents.insert(tangents.end(), {p.tangent, p.tangent, c.tangent, c.tangent});
        for (float a : {p.intensity, p.intensity, c.intensity, c.intensity})
            colours.emplace_back(kMarkInk.r, kMarkInk.g, kMarkInk.b, a);
        uvs.insert(uvs.end(), {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)});
        triangles.insert(triangles.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
    }
    // Clearing comes first so that nothing from a larger earlier build remains; with no quads left
    // to draw, the mesh ends up empty.
    mesh_->Clear();
    mesh_->SetVertices(std::move(vertices));
    mesh_->SetNormals(std::move(normals));
    mesh_->SetTangents(std::move(tangents));
    mesh_->SetTriangles(std::move(triangles));
    mesh_->SetColors(std::move(colours));
    mesh_->SetUV(std::move(uvs));
    mesh_->RecalculateBounds();
}
