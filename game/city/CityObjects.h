#pragma once

#include <string>

#include "engine/math/Vector3.h"

class BoxCollider;
class GameObject;
class Material;
class Mesh;

// Small helpers the city's builders share to make objects, meshes and colliders.
class CityObjects {
  public:
    static GameObject* Make(const std::string& name, GameObject* parent,
                            const Vector3& localPosition = Vector3::zero);
    static void Draw(GameObject* go, Mesh* mesh, Material* material);
    static BoxCollider* AddBox(GameObject* go, const Vector3& center, const Vector3& size,
                               bool trigger = false);
    // A visible unit cube scaled to `size`, with an optional matching collider.
    static GameObject* Block(const std::string& name, GameObject* parent, const Vector3& localPosition,
                             const Vector3& size, Material* material, bool solid);
};
