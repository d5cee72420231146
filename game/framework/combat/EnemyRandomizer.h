#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;
class Material;
class Mesh;

// Gives an enemy a random look: a turn, a mirror, a material and a mesh.
class EnemyRandomizer : public ::Behaviour {
  public:
    Ref<::GameObject> baseEnemy;
    Ref<::GameObject> baseMesh;
    std::vector<Ref<::Material>> materialList;
    std::vector<Ref<::Mesh>> meshList;

    void Awake() override { RandomizeEnemy(); }

    void RandomizeEnemy();
};
