#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TypeInfo.h"

// Owns every game object, component and run-time asset of one engine and
// drives their lifecycle: awake, enable, start, the per-frame hooks, destroy.
// The newest world is the current one; when it goes the one before is back.
class World {
  public:
    World();
    World(const World&) = delete;
    ~World();

    static World& current();

    GameObject* CreateGameObject(std::string name, bool asTemplate = false);
    Component* AddComponent(GameObject* go, const TypeInfo& type);
    void SetActive(GameObject* go, bool active);
    void SetEnabled(Behaviour* behaviour, bool enabled);
    // Recomputes activeInHierarchy below `t` after a parent change.
    void RefreshActive(Transform* t);

    void Destroy(Object* obj, float delay);
    void DestroyImmediate(Object* obj);
    void DontDestroyOnLoad(Object* obj);
    GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays,
                            const Vector3* position, const Quaternion* rotation);
    // Copies a hierarchy without bringing it to life; the caller suspends and activates.
    GameObject* Clone(const GameObject* original, bool asTemplate = false);

    // Objects built while suspended get no lifecycle calls until Activate().
    void Suspend() { ++suspended_; }
    void Resume() { --suspended_; }
    bool suspended() const { return suspended_ > 0; }
    // Brings a freshly built hierarchy to life: Awake and OnEnable where active.
    void Activate(GameObject* root);

    // Run-time assets (meshes, materials, textures made by code) are owned here.
    template <class T, class... A>
    T* CreateAsset(A&&... args) {
        auto asset = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = asset.get();
        assets_.push_back(std::move(asset));
        return raw;
    }
    void AdoptAsset(std::unique_ptr<Object> asset) { assets_.push_back(std::move(asset)); }

    // Frame phases.
    void RunPendingStarts();
    void CallHook(Hook hook);
    void ProcessDestroys(double now);
    // Finishes every object of a scene (all but DontDestroyOnLoad ones when handle < 0).
    void UnloadScene(int handle, bool keepPersistent);
    void DestroyEverything();

    const std::vector<GameObject*>& objects() const { return objects_; }
    Scheduler& scheduler() { return scheduler_; }
    // The loaded scene: new objects belong to it.
    const Scene& activeScene() const { return activeScene_; }
    void SetActiveScene(Scene scene) { activeScene_ = std::move(scene); }
    int activeSceneHandle() const { return activeScene_.handle; }
    static constexpr int kPersistentScene = 0;
    static constexpr int kFirstScene = 1;  // the scene objects made before any load belong to

    template <class F>
    void ForEachWithHook(Hook hook, F&& f) {
        auto& list = hooks_[static_cast<size_t>(hook)];
        size_t n = list.size();
        ++iterating_;
        for (size_t i = 0; i < n; ++i) {
            Component* c = list[i];
            if (c && c->started_ && c->isActiveAndEnabled()) f(c);
        }
        --iterating_;
    }

  private:
    void Awaken(Component* c);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void SetHierarchyActive(GameObject* go, bool parentActive);
    void AddToHooks(Component* c);
    void RemoveFromHooks(Component* c);
    void CompactHooks();
    void FinishObject(GameObject* go, bool callHooks);
    void FinishComponent(Component* c, bool callHooks);
    void FreeObject(GameObject* go);
    void FreeComponent(Component* c);
    void StopHostedRoutines(GameObject* go);
    void CloneInto(const GameObject* src, GameObject* dst, std::unordered_map<const Object*, Object*>& map,
                   bool asTemplate);

    std::vector<GameObject*> objects_;
    std::array<std::vector<Component*>, static_cast<size_t>(Hook::Count)> hooks_;
    bool hooksDirty_ = false;
    int iterating_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    struct DelayedDestroy {
        double when;
        Ref<Object> target;
    };
    std::vector<DelayedDestroy> destroyQueue_;
    std::vector<std::unique_ptr<Object>> assets_;
    std::vector<GameObject*> templates_;
    Scheduler scheduler_;
    uint64_t nextCreation_ = 1;
    int suspended_ = 0;
    Scene activeScene_;
    World* previous_ = nullptr;
    bool holes_ = false;
};
