#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Object.h"

class GameObject;
class Transform;
class Collider;
struct Collision;
class RenderTexture;
struct PointerEventData;
struct TypeInfo;

// Something attached to a game object. The lifecycle hooks are virtual and
// empty; the engine only lists a type on a per-frame hook when it overrides it.
class Component : public Object {
  public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    const TypeInfo& type() const { return *type_; }

    // Components that are not behaviours count as always enabled.
    virtual bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    void SendMessage(std::string_view method, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;
    void SendMessageUpwards(std::string_view method, const MessageArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::DontRequireReceiver) const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics hooks (also reach disabled components).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    // Application, rendering and animation hooks.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnAnimatorIK(int /*layerIndex*/) {}
    virtual void OnRenderImage(RenderTexture* /*source*/, RenderTexture* /*destination*/) {}
    // Pointer hooks of the canvas interface.
    virtual void OnPointerDown(const PointerEventData& /*eventData*/) {}
    virtual void OnPointerUp(const PointerEventData& /*eventData*/) {}
    virtual void OnPointerClick(const PointerEventData& /*eventData*/) {}
    virtual void OnPointerEnter(const PointerEventData& /*eventData*/) {}
    virtual void OnPointerExit(const PointerEventData& /*eventData*/) {}
    virtual void OnDrag(const PointerEventData& /*eventData*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*eventData*/) {}
    virtual void OnEndDrag(const PointerEventData& /*eventData*/) {}

    // Engine bookkeeping.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    uint64_t creationOrder() const { return creationOrder_; }

  private:
    friend class World;
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
    uint64_t creationOrder_ = 0;
    bool awoken_ = false;
    bool started_ = false;
    bool startPending_ = false;
    int hookSlots_[4] = {-1, -1, -1, -1};
};
