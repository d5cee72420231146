#pragma once

#include <vector>
#include "engine/core/Behaviour.h"

#include "engine/core/Ref.h"
#include "game/player/ParticleExamples.h"

class GameObject;
class Text;
class Transform;

// Browser of the particle examples.
class ParticleMenu : public ::Behaviour {
  public:
    std::vector<::ParticleExamples> particleSystems;
    Ref<::GameObject> gunSceneObject;
    int currentIndex = 0;
    Ref<::GameObject> currentGO;
    Ref<::Transform> spawnLocation;
    Ref<::Text> title;
    Ref<::Text> description;
    Ref<::Text> navigationDetails;

    void Start() override;

    // Steps `i` examples on (+1 or -1 from the buttons), wrapping round, and shows that example.
    void Navigate(int i);
};
