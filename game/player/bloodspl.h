#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class GameObject;
class Transform;

// Blood splat that throws drops and leaves one floor decal at a time.
class bloodspl : public Behaviour {
  public:
    std::vector<Ref<Rigidbody>> bodies;
    std::vector<Ref<Transform>> bodiestransform;
    Ref<Transform> myTransform;
    int decalbloodprivate = 0;
    Ref<GameObject> decal0;
    Ref<GameObject> decal1;
    Ref<GameObject> decal2;
    Ref<GameObject> decal3;
    Ref<GameObject> decal4;
    Ref<GameObject> playerObj;
    bool startyes = false;
};
