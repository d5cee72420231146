/*
 * Declares the scene's game object and defines the templates that search it by component type.
 * Each typed search tests components with dynamic_cast, so asking for a base class also finds
 * derived components. Searches down and up follow the Transform links, while the scene-wide ones
 * walk AllGameObjects(). The Component members defined here forward to the owning object, and they
 * and the Object templates need the complete GameObject type.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"

// The order matters: Mesh::Primitive uses the integer value as an index into its name table, so a
// new or moved enumerator needs the same change there.
enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class GameObject;
// Modules that give primitives their mesh, renderer or collider add a builder here at start-up.
std::vector<std::function<void(GameObject*, PrimitiveType)>>& PrimitiveBuilders();

// A named thing in the scene: a transform, components, a tag and a layer.
class GameObject final : public Object {
  public:
    // A new active object at the scene root of the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    // A cube, sphere, … with a mesh, a renderer and a collider, when those modules are present.
    static GameObject* CreatePrimitive(PrimitiveType type);

    // CollectInChildren dereferences this without a check, so the transform must be set before a
    // search downwards starts from the object.
    Transform* transform() const { return transform_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool isTemplate() const { return isTemplate_; }
    // True once this object or one of its parents is due to go at the end of the frame: look-ups
    // by name, tag and type pass over it, so a copy destroyed as it is created is never found.
    bool isGoingAway() const;
    Scene scene() const;
    int sceneHandle() const { return sceneHandle_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    Component* GetComponent(std::string_view typeName) const;
    Component* GetComponent(const TypeInfo& type) const;
    // This is the live list, not a copy: adding or removing components while looping over it can
    // invalidate the loop's iterators.
    const std::vector<Component*>& components() const { return components_; }
    // Changes whenever a component joins or leaves: a cached look-up keyed on it never sees a freed
    // component.
    uint32_t componentsVersion() const { return componentsVersion_; }

    template <class T>
    T* AddComponent();
    Component* AddComponent(std::string_view typeName);
    Component* AddComponent(const TypeInfo& type);

    void SendMessage(std::string_view method, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;
    void SendMessageUpwards(std::string_view method, const MessageArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;

    // Active objects only. A name with '/' is a path from a root object.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  private:
    friend class World;
    // With the constructor and destructor private, only this class and World can create or delete
    // a game object directly.
    GameObject() = default;
    ~GameObject() override = default;
    // Calls `method` on every component of this object that has it; true when one did.
    bool Deliver(std::string_view method, const MessageArg& arg) const;

    Transform* transform_ = nullptr;
    std::vector<Component*> components_;
    uint32_t componentsVersion_ = 0;
    std::string tag_ = "Untagged";
    // An index into the 32 names kept by Layers, where slot 0 starts as "Default".
    int layer_ = 0;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true, so until it is set the object is passed over
    // by searches that leave out inactive objects.
    bool activeInHierarchy_ = false;
    // Lets the child and parent searches accept the object even while it is not active in the
    // hierarchy. AllGameObjects() leaves templates out, so the FindObject templates don't return
    // their components.
    bool isTemplate_ = false;
    int sceneHandle_ = -1;
    size_t worldIndex_ = 0;
};

// ---- templates ----

template <class T>
T* GameObject::GetComponent() const {
    // With several matches the one earliest in the component list wins.
    for (Component* c : components_)
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (Component* c : components_)
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

namespace detail {
// Walks depth first, an object's own components before those of its children. With firstOnly set,
// `out` must be empty on entry, because a non-empty `out` is the signal to stop.
template <class T>
void CollectInChildren(const GameObject* go, bool includeInactive, std::vector<T*>& out, bool firstOnly) {
    // Returning drops the whole branch below this object, not just the object itself.
    if (!includeInactive && !go->activeInHierarchy() && !go->isTemplate()) return;
    for (Component* c : go->components())
        if (auto* t = dynamic_cast<T*>(c)) {
            out.push_back(t);
            if (firstOnly) return;
        }
    for (Transform* child : go->transform()->children()) {
        CollectInChildren(child->gameObject(), includeInactive, out, firstOnly);
        // The return inside the recursive call only leaves that child. Without this test the loop
        // would go on to the next sibling and could append a second match.
        if (firstOnly && !out.empty()) return;
    }
}
}  // namespace detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::CollectInChildren(this, includeInactive, out, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::CollectInChildren(this, includeInactive, out, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    // Starts at the object's own transform, so its own components are considered before those of
    // the parents.
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        // Unlike the downward search, an inactive object is only skipped here and the climb goes
        // on to its parents.
        if (!includeInactive && !go->activeInHierarchy() && !go->isTemplate()) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy() && !go->isTemplate()) continue;
        // Results are grouped by object, nearest first, and keep component order within each
        // object.
        for (T* c : go->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

template <class T>
T* GameObject::AddComponent() {
    // The cast is unchecked and relies on the registry entry for T describing T itself. A null
    // result stays null.
    return static_cast<T*>(AddComponent(TypeRegistry::Of<T>()));
}

template <class T>
T* Component::GetComponent() const {
    // gameObject_ is used without a check, so the component must already belong to an object.
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    // No flag is passed, so the default applies and inactive parents are skipped. Call the
    // GameObject version to include them.
    return gameObject_->GetComponentInParent<T>();
}

// Every live (non-template) game object in creation order; destroyed ones leave null holes until the frame
// ends.
const std::vector<GameObject*>& AllGameObjects();

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (GameObject* go : AllGameObjects()) {
        // The null test has to come first, since objects destroyed earlier in the frame leave
        // holes in this list.
        if (!go || (!includeInactive && !go->activeInHierarchy())) continue;
        for (Component* c : go->components()) {
            // A component can be due to go alone or along with its object or a parent, so both are
            // tested. The isGoingAway() test comes last and runs only for components of the right
            // type.
            if (auto* t = dynamic_cast<T*>(c); t && !c->isDestroyScheduled() && !go->isGoingAway()) {
                return t;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    // Applies the same filters as FindObjectOfType but gathers every match, in object creation
    // order.
    std::vector<T*> out;
    for (GameObject* go : AllGameObjects()) {
        if (!go || (!includeInactive && !go->activeInHierarchy())) continue;
        for (Component* c : go->components()) {
            if (auto* t = dynamic_cast<T*>(c); t && !c->isDestroyScheduled() && !go->isGoingAway()) {
                out.push_back(t);
            }
        }
    }
    return out;
}

template <class T>
T* Object::Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
                       Transform* parent) {
    if (!original) return nullptr;
    const Component* c = original;
    const auto& comps = c->gameObject()->components();
    // The component's position in the original's list identifies its counterpart in the copy. If
    // the original is third, index is 2 and the result is the copy's components()[2], which relies
    // on the copy keeping the order.
    size_t index = 0;
    while (index < comps.size() && comps[index] != c) ++index;
    // Awake and OnEnable of an active copy run inside this call, before the slot below is read.
    GameObject* copy = Instantiate(c->gameObject(), position, rotation, parent);
    // A failed copy, a shorter list or a different type in that slot gives null.
    return copy && index < copy->components().size() ? dynamic_cast<T*>(copy->components()[index]) : nullptr;
}

template <class T>
T* Object::Instantiate(const T* original) {
    // GameObject does not derive from Component, so the other branch would not compile for it; if
    // constexpr discards that branch.
    if constexpr (std::is_same_v<T, GameObject>) {
        return Instantiate(static_cast<const GameObject*>(original));
    } else {
        if (!original) return nullptr;
        const Component* c = original;
        Transform* t = c->gameObject()->transform();
        // The copy takes the original's position and rotation but a null parent, even when the
        // original object is a child.
        return Instantiate(original, t->position(), t->rotation(), nullptr);
    }
}
