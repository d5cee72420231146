#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"

class FPSPlayer;
class GameObject;
class Transform;

// Blood splat that throws drops and leaves one floor decal at a time. Its first child holds five decals,
// its second the drop bodies. Every activation after the first throws the drops, detaches the next decal
// (the number runs 0..4 on the player's scene-wide counter) and switches the splat off 2 s later.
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

    void Start() override;
    void OnEnable() override;
    Routine offie();
    Routine ApplyTransform();
    Routine ApplyForce();
    // Makes the drops pass through everything for a second.
    Routine ApplyDelayexplosion();

  private:
    static constexpr int kDecals = 5;

    Routine Prepare();
    void Splat();
    Ref<GameObject>* Decal(int i);
    Transform* DecalRoot() const;
    Transform* DropRoot() const;
    void GatherDrops();
    FPSPlayer* hub() const;
};
