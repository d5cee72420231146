#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameObject;
class Text;
class Transform;

// Browser of the particle examples.
class ParticleMenu : public ::Behaviour {
  public:
    // particleSystems (of ParticleExamples) joins once that record is declared.
    Ref<::GameObject> gunSceneObject;
    int currentIndex = 0;
    Ref<::GameObject> currentGO;
    Ref<::Transform> spawnLocation;
    Ref<::Text> title;
    Ref<::Text> description;
    Ref<::Text> navigationDetails;
};
