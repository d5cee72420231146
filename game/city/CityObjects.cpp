/*
 * Builds the city's scene objects in small steps: Make creates and places an object, Draw gives it
 * a mesh and material, and AddBox gives it a collider. Block chains the three for simple solid or
 * purely visible boxes. No state is kept between calls.
 */
#include "game/city/CityObjects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

GameObject* CityObjects::Make(const std::string& name, GameObject* parent, const Vector3& localPosition) {
    GameObject* go = GameObject::Create(name);
    // Parented first, so that the position set next is measured from the parent.
    if (parent) go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(localPosition);
    return go;
}

void CityObjects::Draw(GameObject* go, Mesh* mesh, Material* material) {
    // An empty batch builds a null mesh, and such an object gets neither filter nor renderer.
    if (!mesh) return;
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
}

BoxCollider* CityObjects::AddBox(GameObject* go, const Vector3& center, const Vector3& size, bool trigger) {
    auto* box = go->AddComponent<BoxCollider>();
    box->center = center;
    box->size = size;
    box->isTrigger = trigger;
    return box;
}

GameObject* CityObjects::Block(const std::string& name, GameObject* parent, const Vector3& localPosition,
                               const Vector3& size, Material* material, bool solid) {
    GameObject* go = Make(name, parent, localPosition);
    go->transform()->SetLocalScale(size);
    Draw(go, Mesh::Primitive(PrimitiveType::Cube), material);
    // The collider stays one unit in size because the object's scale already stretches it: a scale
    // of (2, 3, 4) gives a 2 x 3 x 4 box. Passing size here would apply it twice.
    if (solid) AddBox(go, Vector3::zero, Vector3::one);
    return go;
}
