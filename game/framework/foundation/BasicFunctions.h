#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class AudioClip;
class AudioSource;
class Collider;
class GameObject;
class GenericMainCharacter;
class GenericVehicleController;
class MeshFilter;
class Renderer;
class Transform;

namespace foundation {

// Static helpers of the framework foundation; never placed. "The hierarchy" of a transform is the
// transform itself, then each child in order, depth first.
class BasicFunctions : public ::Behaviour {
  public:
    // ---- hierarchy search and containers ----
    static Transform* GetTransformInChildsByName(Transform* mainTransform, std::string_view name);
    static GameObject* GetSceneObjectInChildsByName(Transform* mainTransform, std::string_view name);
    static ::GenericMainCharacter* GetParentGenericMainCharacter(Transform* t);
    static ::GenericVehicleController* GetParentGenericVehicleController(Transform* t);
    static bool GetIsMainCharacter(std::string_view name);
    static GameObject* CreateContainerIfNotExists(const std::string& name);
    static Vector3 GetCentroid(const std::vector<Transform*>& targets);

    // ---- physics ----
    static void DeactivateChildsRigidBody(Transform* src);
    static void ActivateChildsRigidBody(Transform* src);
    static void StopChildsRigidBody(Transform* src);
    static void AddExtraVelocityToAllChilds(Transform* src, const Vector3& velocity);
    // Pushes the first bodies near `p` along o → p; below a pushed body nothing more is visited.
    static void SetVelocityToAllChildsInRadiusOfPosition(Transform* src, const Vector3& o, const Vector3& p,
                                                         float speed, float r);
    static void SetVelocityToAllChildsInRadiusOfScale(Transform* src, const Vector3& o, const Vector3& p,
                                                      float speed, float r);
    // Blast push along o → each body's own position.
    static void SetVelocityToAllChildsInRadiusOfPosition(Transform* src, const Vector3& o, const Vector3& p,
                                                         float speed, float r, bool basedOnRadious);
    static void IgnoreCollisions(Collider* collA, Collider* collB);
    static void IgnoreCollisionsWith(Transform* src, Collider* toIgnore, bool state);
    static void SetIgnoreRaycastLayer(GameObject* go);
    static void SetIgnoreRaycastLayerForAllChildBoxCollidersInside(Transform* src);
    static void DestroyAllChildsCollidersThatNotAreTriggers(Transform* src);

    // ---- rendering and sound ----
    static void GetAllChildRenderers(Transform* src, std::vector<Renderer*>& rendererList);
    static void GetMeshFilterChildListInATransform(Transform* t, std::vector<MeshFilter*>& meshFilterList);
    static void DisableReceiveShadowsForAllInside(Transform* t);
    static void DisableCastShadowsForAllInside(Transform* t);
    // Debug drawing of a sensing volume; creates the cube in `shape` when it is none.
    static void RenderVolume(Transform*& shape, const Vector3& p1, const Vector3& p2, float radius,
                             const Vector3& dir, float distance);
    static void PlaySound(AudioSource* source, AudioClip* sound, float volume);
    static void StopSound(AudioSource* source);
    static float GetAspectRatio();
    // Degrees from the x axis to vec2 − vec1, negative when vec2 lies lower.
    static float GetAngleBetweenTwoVector(const Vector3& vec1, const Vector3& vec2);
    static std::string GetStringNormalizedCounterForMiles(int counter);

    // Visits the hierarchy of `root` depth first; a visitor returning false skips that object's children.
    static void ForEachInHierarchy(Transform* root, const std::function<bool(Transform*)>& visit);
};

}  // namespace foundation
