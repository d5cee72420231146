#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;
class Material;
class Mesh;

// Picks a random mesh and material for an enemy.
class EnemyRandomizer : public ::Behaviour {
  public:
    Ref<::GameObject> baseEnemy;
    Ref<::GameObject> baseMesh;
    std::vector<Ref<::Material>> materialList;
    std::vector<Ref<::Mesh>> meshList;
};
