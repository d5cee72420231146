/*
 * Merges static renderers into shared world-space meshes and undoes a merge once it no longer
 * matches the scene. Build groups eligible renderers by material, layer, shadow flags and ground
 * cell, and Merge turns each group into one or more batches and flags the members as batched.
 * DissolveChanged compares members with the state recorded at merge time and, on the first
 * difference, releases the whole batch. Released renderers draw on their own until Build runs
 * again.
 */
#include "engine/render/StaticBatcher.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/World.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/services/Debug.h"

namespace {

// Transparent materials sort far to near per object, which one merged mesh cannot.
constexpr int kTransparentQueue = 2500;

// Renderers an LOD group switches are left to it.
std::set<const Renderer*> LodMembers() {
    std::set<const Renderer*> out;
    for (LODGroup* g : LODGroup::allGroups())
        for (const LOD& lod : g->lods)
            for (const Ref<Renderer>& r : lod.renderers)
                if (r) out.insert(r.get());
    return out;
}

// Floor, not a plain cast, keeps cells equal in size across zero: -10 / 64 gives cell -1, where a
// cast would give 0 and join it with the cell on the other side.
int Cell(float coordinate) {
    return static_cast<int>(std::floor(coordinate / StaticBatcher::kCellSize));
}

// Adds one member's geometry to the shared arrays, with positions and normals taken into world
// space. Attributes the mesh lacks are filled with defaults, so the arrays stay equally long and
// one index fits them all.
void Append(const StaticBatcher::Member& m, std::vector<Vector3>& v, std::vector<Vector3>& n,
            std::vector<Vector2>& uv, std::vector<Color>& c, std::vector<int>& tris) {
    const Mesh& mesh = *m.mesh;
    Matrix4x4 model = m.renderer->renderMatrix();
    // Normals go through the inverse transpose so stretched boxes keep square normals.
    Matrix4x4 normalMatrix = model.inverse().transpose();
    bool mirrored = model.determinant() < 0.0f;
    // The member's indices count from its own first vertex, so they are shifted by what is already
    // there. With 24 vertices present, triangle (0, 1, 2) becomes (24, 25, 26), or (24, 26, 25)
    // when mirrored.
    int base = static_cast<int>(v.size());
    const auto& mv = mesh.vertices();
    for (size_t i = 0; i < mv.size(); ++i) {
        v.push_back(model.MultiplyPoint3x4(mv[i]));
        Vector3 normal = i < mesh.normals().size() ? mesh.normals()[i] : Vector3::up;
        n.push_back(normalMatrix.MultiplyVector(normal).normalized());
        uv.push_back(i < mesh.uv().size() ? mesh.uv()[i] : Vector2::zero);
        c.push_back(i < mesh.colors().size() ? mesh.colors()[i] : Color::white);
    }
    const auto& mt = mesh.triangles();
    for (size_t i = 0; i + 2 < mt.size(); i += 3) {
        // A mirroring transform turns the winding over; turn it back.
        tris.push_back(base + mt[i]);
        tris.push_back(base + mt[mirrored ? i + 2 : i + 1]);
        tris.push_back(base + mt[mirrored ? i + 1 : i + 2]);
    }
}

}  // namespace

// Skipping renderers already in a batch is what lets Build run again after new geometry appears
// without merging anything twice.
bool StaticBatcher::Batchable(Renderer& r) {
    if (!r.isStatic || r.inStaticBatch() || !r.isActiveAndEnabled() || r.lodHidden()) return false;
    // Compares the exact type, so classes derived from MeshRenderer and other renderers, such as
    // skinned meshes, stay out.
    if (&r.type() != &TypeRegistry::Of<MeshRenderer>()) return false;
    // A batch draws with one material, so a renderer with several cannot be represented by it.
    if (r.sharedMaterials.size() != 1) return false;
    Material* m = r.sharedMaterials[0].get();
    if (!m || !m->shader() || m->renderQueue() >= kTransparentQueue) return false;
    Mesh* mesh = r.renderMesh();
    return mesh && !mesh->triangles().empty();
}

// Compares a member with what was recorded when it was merged. The transform comes last, so Moved
// means everything else still matches and the renderer exists; DissolveChanged relies on that to
// read its name.
StaticBatcher::Change StaticBatcher::ChangeOf(const Member& m) {
    Renderer* r = m.renderer.get();
    if (!r || !r->isStatic || !r->isActiveAndEnabled() || r->lodHidden()) return Change::Other;
    if (r->sharedMaterials.size() != 1 || r->sharedMaterials[0].get() != m.material) return Change::Other;
    MeshFilter* filter = m.filter.get();
    Mesh* mesh = filter ? filter->sharedMesh.get() : nullptr;
    // The pointer catches a swapped mesh, the version one edited in place. The null test comes
    // before the version is read.
    if (mesh != m.mesh || !mesh || mesh->version() != m.meshVersion) return Change::Other;
    if (r->shadowCastingMode != m.casting || r->receiveShadows != m.receiveShadows ||
        r->gameObject()->layer() != m.layer)
        return Change::Other;
    const Matrix4x4& now = r->transform()->localToWorldMatrix();
    // The comparison is exact, with no tolerance: the slightest change in the matrix counts as a
    // move.
    return std::equal(std::begin(now.m), std::end(now.m), std::begin(m.model.m)) ? Change::None
                                                                                 : Change::Moved;
}

void StaticBatcher::Build() {
    // Collected once up front, because members of an LOD group must stay out even while they are
    // the level being shown.
    std::set<const Renderer*> lod = LodMembers();
    using Key = std::tuple<Material*, int, ShadowCastingMode, bool, int, int>;
    std::map<Key, std::vector<Member>> groups;
    for (Renderer* r : Renderer::allRenderers()) {
        if (!Batchable(*r) || lod.count(r)) continue;
        Member m{r,
                 r->GetComponent<MeshFilter>(),
                 r->sharedMaterials[0].get(),
                 r->renderMesh(),
                 r->renderMesh()->version(),
                 r->shadowCastingMode,
                 r->receiveShadows,
                 r->gameObject()->layer(),
                 r->transform()->localToWorldMatrix()};
        // The cell is chosen by the centre alone, so a large object may reach into neighbouring
        // cells; the batch bounds are later taken from the merged vertices and still cover it.
        Vector3 centre = r->bounds().center();
        groups[{m.material, m.layer, m.casting, m.receiveShadows, Cell(centre.x), Cell(centre.z)}].push_back(
            std::move(m));
    }
    for (auto& [key, members] : groups) {
        // A lone renderer gains nothing from a copy of its mesh.
        if (members.size() < 2) continue;
        std::vector<Member> chunk;
        int vertices = 0;
        for (Member& m : members) {
            // Closes the chunk before it would pass the limit. With meshes of 30000, 30000 and
            // 20000 vertices, the first two merge at 60000 and the third starts a new chunk. The
            // check for an empty chunk lets a single mesh above the limit through without merging
            // nothing.
            if (!chunk.empty() && vertices + m.mesh->vertexCount() > kMaxBatchVertices) {
                Merge(std::move(chunk));
                // A moved-from vector has no guaranteed contents, so it is cleared before being
                // filled again.
                chunk.clear();
                vertices = 0;
            }
            vertices += m.mesh->vertexCount();
            chunk.push_back(std::move(m));
        }
        // A single renderer left over from splitting stays unmerged and keeps drawing itself.
        if (chunk.size() >= 2) Merge(std::move(chunk));
    }
}

// Expects a non-empty list whose members share one group key, which is why the first member's
// material, layer and shadow flags can stand for the batch.
void StaticBatcher::Merge(std::vector<Member> members) {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<Color> c;
    std::vector<int> tris;
    for (const Member& m : members) Append(m, v, n, uv, c, tris);
    Mesh* mesh = world_.CreateAsset<Mesh>();
    mesh->SetName("Static batch of " + members.front().material->name());
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(c));
    mesh->SetTriangles(std::move(tris));
    mesh->RecalculateBounds();
    Batch b;
    b.mesh = mesh;
    b.material = members.front().material;
    b.layer = members.front().layer;
    b.casting = members.front().casting;
    b.receiveShadows = members.front().receiveShadows;
    // The vertices are already in world space, so these bounds can be used for culling without a
    // transform.
    b.bounds = mesh->bounds();
    // From here the members stop drawing themselves. This must come before the list is moved into
    // the batch below.
    for (Member& m : members) m.renderer->SetInStaticBatch(true);
    b.members = std::move(members);
    batches_.push_back(std::move(b));
}

void StaticBatcher::CombineStatic() {
    if (RenderPipeline* p = RenderPipeline::instance()) p->drawLists().staticBatches().Build();
}

void StaticBatcher::DissolveChanged() {
    for (Batch& b : batches_) {
        bool changed = false;
        for (const Member& m : b.members) {
            Change c = ChangeOf(m);
            if (c == Change::Moved)
                Debug::LogWarning("Renderer '" + m.renderer->gameObject()->name() +
                                  "' is marked static but moved; its static batch is split up");
            if (c != Change::None) {
                changed = true;
                break;
            }
        }
        if (changed) Dissolve(b);
    }
    // Dissolve empties the member list but leaves the batch in place, so the loop above can go on
    // safely; the empty ones are removed here.
    std::erase_if(batches_, [](const Batch& b) { return b.members.empty(); });
}

void StaticBatcher::Dissolve(Batch& batch) {
    // A member may have been destroyed since the merge, which can be the very reason for
    // dissolving, so only those still alive get their flag reset.
    for (Member& m : batch.members)
        if (Renderer* r = m.renderer.get()) r->SetInStaticBatch(false);
    batch.members.clear();
    if (Mesh* mesh = batch.mesh.get()) world_.Destroy(mesh, 0.0f);
}

void StaticBatcher::Clear() {
    for (Batch& b : batches_) Dissolve(b);
    batches_.clear();
}
