#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectSlot.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class GameObject;
class Transform;
class Component;
struct TypeInfo;

// Base of everything the engine owns and a Ref can point at: game objects,
// components and assets.
class Object {
  public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return instanceId_; }
    ObjectSlot* slot() const { return slot_; }
    // True from the moment Destroy was called until the object is gone.
    bool isDestroying() const { return destroying_; }
    // True from a Destroy without delay until the object is gone at the end of the frame.
    bool isDestroyScheduled() const { return destroyScheduled_; }

    // Destroys at the end of the frame (or after `delay` seconds of game time).
    static void Destroy(Object* obj, float delay = 0.0f);
    static void DestroyImmediate(Object* obj);
    static void DontDestroyOnLoad(Object* obj);

    // Copies a whole hierarchy; references inside the copy point into the copy.
    static GameObject* Instantiate(const GameObject* original);
    static GameObject* Instantiate(const GameObject* original, Transform* parent,
                                   bool worldPositionStays = false);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent = nullptr);
    template <class T>
    static T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);
    template <class T>
    static T* Instantiate(const T* original);

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  private:
    friend class World;
    ObjectSlot* slot_;
    std::string name_;
    int instanceId_;
    bool destroying_ = false;
    bool destroyScheduled_ = false;
};
