/*
 * Gives a MeshFilter a private mesh on demand, serves the built-in shapes as loadable Mesh assets,
 * and adds a filter and renderer to new primitives. Primitives start on shared meshes; the copy is
 * made only when mesh() is called.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"

namespace {

// A null source gives an empty mesh rather than null, so mesh() always has something to return. A
// copy of "Cube" is named "Cube Instance".
Mesh* CopyOf(const Mesh* source) {
    Mesh* copy = World::current().CreateAsset<Mesh>();
    if (!source) return copy;
    copy->SetName(source->name() + " Instance");
    copy->SetVertices(source->vertices());
    copy->SetNormals(source->normals());
    copy->SetUV(source->uv());
    copy->SetColors(source->colors());
    copy->SetTangents(source->tangents());
    copy->SetTriangles(source->triangles());
    return copy;
}

// Names must match exactly, including case; any other name gives null.
std::unique_ptr<Object> LoadPrimitiveMesh(const std::string& name) {
    static const std::pair<const char*, PrimitiveType> kNames[] = {
        {"Cube", PrimitiveType::Cube},       {"Sphere", PrimitiveType::Sphere},
        {"Capsule", PrimitiveType::Capsule}, {"Cylinder", PrimitiveType::Cylinder},
        {"Plane", PrimitiveType::Plane},     {"Quad", PrimitiveType::Quad}};
    for (auto& [n, type] : kNames)
        if (name == n) {
            auto mesh = std::make_unique<Mesh>();
            mesh->SetName(name);
            Mesh::BuildPrimitive(type, *mesh);
            return mesh;
        }
    return nullptr;
}

[[maybe_unused]] const bool kRegistered = [] {
    Resources::RegisterLoader(TypeRegistry::Of<Mesh>(), LoadPrimitiveMesh);
    PrimitiveBuilders().push_back([](GameObject* go, PrimitiveType type) {
        go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Primitive(type);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::defaultMaterial());
    });
    return true;
}();

}  // namespace

Mesh* MeshFilter::mesh() {
    Mesh* shared = sharedMesh.get();
    // The private copy counts only while sharedMesh still points to it. After sharedMesh is
    // assigned something else, the next call copies that mesh instead.
    if (ownMesh_ && ownMesh_.get() == shared) return shared;
    Mesh* copy = CopyOf(shared);
    ownMesh_ = copy;
    // The renderer draws sharedMesh, so the copy has to go there for edits to show.
    sharedMesh = copy;
    return copy;
}

// Marks the given mesh as this object's own, so mesh() returns it uncopied and edits reach it
// directly.
void MeshFilter::SetMesh(Mesh* m) {
    sharedMesh = m;
    ownMesh_ = m;
}

REGISTER_COMPONENT(MeshFilter, Component) {
    FIELDS(sharedMesh);
    type.Field("mesh", &Self::sharedMesh);
}
