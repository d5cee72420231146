/*
 * Creates, activates, updates, copies and destroys game objects and their components, calling
 * their lifecycle methods in a fixed order. A new component is awoken and enabled once its object
 * is active, then waits in a queue until RunPendingStarts calls Start. Destroy only queues a
 * request; ProcessDestroys carries it out, running OnDisable and OnDestroy before memory is freed.
 * Hook lists and the object list get null gaps on removal, which are closed when nothing iterates.
 * Instantiate suspends activation, so a copy wakes only when it is complete.
 */
#include "engine/core/World.h"

#include "engine/core/HierarchyEpoch.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/services/Debug.h"

namespace {

// Grows with each change to objects, components or active state made here, so code that remembered
// an earlier value can tell that its view may be out of date.
uint64_t g_hierarchyEpoch = 0;

}  // namespace

uint64_t HierarchyEpoch() {
    return g_hierarchyEpoch;
}

void AdvanceHierarchyEpoch() {
    ++g_hierarchyEpoch;
}

namespace {
// The current world. Each World remembers the one it replaced, which lets worlds nest.
World* g_world = nullptr;

// Only a Behaviour has an enabled switch; any other component counts as enabled.
bool EnabledFlag(const Component* c) {
    auto* b = dynamic_cast<const Behaviour*>(c);
    return !b || b->enabled();
}

// Copies one reflected value; references into the copied hierarchy follow the copy.
void CopyValue(const FieldCodec& codec, void* dst, const void* src,
               const std::unordered_map<const Object*, Object*>& map) {
    switch (codec.kind) {
        case FieldKind::String:
            *static_cast<std::string*>(dst) = *static_cast<const std::string*>(src);
            break;
        case FieldKind::Ref: {
            // A target inside the copied hierarchy is swapped for its copy. One outside it, or
            // null, is not in the map and stays as it is, so the copy shares it with the original.
            Object* target = static_cast<const RefBase*>(src)->object();
            if (auto it = map.find(target); it != map.end()) target = it->second;
            static_cast<RefBase*>(dst)->SetObject(target);
            break;
        }
        case FieldKind::List: {
            size_t n = codec.listSize(src);
            codec.listResize(dst, n);
            // Packed bool lists have no element addresses, so their values are moved through
            // getters and setters.
            if (codec.boolGet) {
                for (size_t i = 0; i < n; ++i) codec.boolSet(dst, i, codec.boolGet(src, i));
            } else {
                for (size_t i = 0; i < n; ++i)
                    CopyValue(*codec.element, codec.listAt(dst, i), codec.listAt(const_cast<void*>(src), i),
                              map);
            }
            break;
        }
        case FieldKind::Struct:
            // The plain assignment also carries over members that were never registered. It leaves
            // nested references aimed at the original, so the fields that can contain references
            // are copied again through the map.
            codec.assign(dst, src);
            for (const FieldInfo* f : codec.refType->AllFields())
                if (f->codec->kind == FieldKind::Ref || f->codec->kind == FieldKind::List ||
                    f->codec->kind == FieldKind::Struct)
                    CopyValue(*f->codec, f->At(dst), f->At(src), map);
            break;
        case FieldKind::AnimationCurve:
            codec.assign(dst, src);
            break;
        default:
            // Only fixed-size value kinds such as numbers, vectors and colours get here, so
            // copying their bytes is enough.
            std::memcpy(dst, src, codec.size);
            break;
    }
}
}  // namespace

World::World() : previous_(g_world) {
    g_world = this;
    activeScene_.handle = kFirstScene;
    activeScene_.isLoaded = true;
}

World::~World() {
    // Runs while this world is still current, so OnDestroy methods that ask for the current world
    // get this one.
    DestroyEverything();
    if (g_world == this) g_world = previous_;
}

World& World::current() {
    if (!g_world) {
        Debug::LogError("No engine is running: create an Engine before using objects");
        // Its constructor makes the fallback the current world, so later calls return it above
        // without logging again. It is never deleted.
        static World* fallback = new World();
        return *fallback;
    }
    return *g_world;
}

// Every object gets its Transform here. Templates go into a list of their own, belong to no scene
// and are never active, so their components are not awoken.
GameObject* World::CreateGameObject(std::string name, bool asTemplate) {
    auto* go = new GameObject();
    go->SetName(std::move(name));
    go->isTemplate_ = asTemplate;
    go->sceneHandle_ = asTemplate ? -1 : activeScene_.handle;
    if (asTemplate) {
        templates_.push_back(go);
    } else {
        // Remembers the object's slot, so FreeObject can clear it without searching.
        go->worldIndex_ = objects_.size();
        objects_.push_back(go);
    }
    auto* t = new Transform();
    t->gameObject_ = go;
    t->type_ = &TypeRegistry::Of<Transform>();
    t->creationOrder_ = nextCreation_++;
    // The Transform is marked as awoken and started by hand because it does not pass through
    // AddComponent, which refuses Transforms.
    t->awoken_ = true;
    t->started_ = true;
    go->transform_ = t;
    go->components_.push_back(t);
    ++go->componentsVersion_;
    AdvanceHierarchyEpoch();
    // Nothing has to be told about this change, since the object holds only its Transform. While
    // the world is suspended it stays inactive until Activate.
    go->activeInHierarchy_ = !asTemplate && !suspended();
    return go;
}

// Returns null for a missing or dying object and for a type that cannot be created; asking for a
// Transform returns the existing one. On an inactive object or in a suspended world the component
// is only stored, and Awake follows when the object becomes active.
Component* World::AddComponent(GameObject* go, const TypeInfo& type) {
    if (!go || go->isDestroying()) return nullptr;
    if (&type == &TypeRegistry::Of<Transform>()) {
        Debug::LogError("A game object already has a Transform");
        return go->transform();
    }
    if (!type.create) {
        Debug::LogError("AddComponent: " + type.name + " cannot be created");
        return nullptr;
    }
    Component* c = type.create();
    c->gameObject_ = go;
    c->type_ = &type;
    c->creationOrder_ = nextCreation_++;
    go->components_.push_back(c);
    ++go->componentsVersion_;
    AdvanceHierarchyEpoch();
    if (go->isTemplate_) return c;
    AddToHooks(c);
    if (go->activeInHierarchy_ && !suspended()) {
        // Awake may destroy the component or deactivate its object, so both are checked again
        // before it is enabled.
        Ref<Component> alive(c);
        Awaken(c);
        if (alive && go->activeInHierarchy_ && EnabledFlag(c)) EnableComponent(c);
    }
    return c;
}

void World::Awaken(Component* c) {
    // Set before the call, so activation triggered from within Awake does not awaken the component
    // a second time.
    c->awoken_ = true;
    c->Awake();
}

void World::EnableComponent(Component* c) {
    Ref<Component> alive(c);
    c->OnEnable();
    // Start is queued once at most: a component that is disabled and enabled again before its
    // Start is due still has a single entry.
    if (alive && !c->started_ && !c->startPending_) {
        c->startPending_ = true;
        pendingStarts_.emplace_back(c);
    }
}

void World::DisableComponent(Component* c) {
    c->OnDisable();
}

void World::SetActive(GameObject* go, bool active) {
    if (!go || go->activeSelf_ == active) return;
    go->activeSelf_ = active;
    // The flag is stored even here, so later activation sees it, but no lifecycle method runs.
    if (go->isTemplate_ || suspended() || go->isDestroying()) return;
    Transform* p = go->transform_->parent_;
    SetHierarchyActive(go, !p || p->gameObject()->activeInHierarchy_);
}

void World::RefreshActive(Transform* t) {
    GameObject* go = t->gameObject();
    if (Transform* p = t->parent_) {
        GameObject* parent = p->gameObject();
        // Done before the suspended check, so an object given a parent during a copy still takes
        // over the parent's scene.
        if (!go->isTemplate_ && !parent->isTemplate_) go->sceneHandle_ = parent->sceneHandle_;
    }
    if (go->isTemplate_ || suspended() || go->isDestroying()) return;
    Transform* p = t->parent_;
    SetHierarchyActive(go, !p || p->gameObject()->activeInHierarchy_);
}

// Applies the parent's state to one object and then to its children. An object is active if its
// parent is and its own flag is set; with an inactive parent the result is false whatever the flag
// says. When the result does not change, the children cannot change either, so the walk stops
// there.
void World::SetHierarchyActive(GameObject* go, bool parentActive) {
    // Children follow their root's scene.
    if (Transform* p = go->transform_->parent_) go->sceneHandle_ = p->gameObject()->sceneHandle_;
    bool now = parentActive && go->activeSelf_ && !go->isTemplate_;
    if (now == go->activeInHierarchy_) return;
    // Stored before any method runs, so OnEnable and OnDisable see the new state and a nested
    // change can be noticed.
    go->activeInHierarchy_ = now;
    AdvanceHierarchyEpoch();
    Ref<GameObject> alive(go);
    // A copy, because the methods called below may add or remove components.
    auto components = go->components_;
    if (now) {
        for (Component* c : components) {
            // A component's own code may have destroyed or deactivated the object; the remaining
            // ones must not be enabled then.
            if (!alive || !go->activeInHierarchy_) break;
            Ref<Component> still(c);
            if (!c->awoken_) Awaken(c);
            if (still && alive && go->activeInHierarchy_ && EnabledFlag(c)) EnableComponent(c);
        }
    } else {
        for (Component* c : components)
            if (c->awoken_ && EnabledFlag(c)) DisableComponent(c);
        // Routines end when their object is deactivated. Disabling a single behaviour through
        // SetEnabled does not stop them.
        StopHostedRoutines(go);
    }
    if (!alive) return;
    auto children = go->transform_->children_;
    for (Transform* child : children) {
        Ref<Transform> still(child);
        // Skips a child that was moved to another parent in the meantime. The others get the
        // object's present state, which a lifecycle method may have changed since the start of
        // this call.
        if (still && child->parent_ == go->transform_)
            SetHierarchyActive(child->gameObject(), go->activeInHierarchy_);
    }
}

void World::SetEnabled(Behaviour* b, bool enabled) {
    if (!b || b->enabled_ == enabled) return;
    // Kept even if the object is inactive; SetHierarchyActive reads it when the object is
    // activated later.
    b->enabled_ = enabled;
    GameObject* go = b->gameObject();
    if (!go || !go->activeInHierarchy_ || !b->awoken_ || b->isDestroying()) return;
    if (enabled) {
        EnableComponent(b);
    } else {
        DisableComponent(b);
    }
}

void World::StopHostedRoutines(GameObject* go) {
    for (Component* c : go->components_)
        if (auto* b = dynamic_cast<Behaviour*>(c)) scheduler_.StopAll(b, false);
}

void World::Activate(GameObject* root) {
    if (!root || root->isTemplate_) return;
    Transform* p = root->transform_->parent_;
    // Forces a change: if the flag were already true, SetHierarchyActive would return at once and
    // no component would wake.
    root->activeInHierarchy_ = false;
    AdvanceHierarchyEpoch();
    SetHierarchyActive(root, !p || p->gameObject()->activeInHierarchy_);
}

// ---- hooks ----

void World::AddToHooks(Component* c) {
    for (size_t h = 0; h < hooks_.size(); ++h) {
        if (!c->type_->HasHook(static_cast<Hook>(h))) continue;
        // The slot is the index the component is about to take, so it can be removed later without
        // a search. The component's type must be set by now, as it tells which hooks exist.
        c->hookSlots_[h] = static_cast<int>(hooks_[h].size());
        hooks_[h].push_back(c);
    }
}

void World::RemoveFromHooks(Component* c) {
    for (size_t h = 0; h < hooks_.size(); ++h) {
        int slot = c->hookSlots_[h];
        if (slot >= 0 && static_cast<size_t>(slot) < hooks_[h].size() && hooks_[h][slot] == c) {
            // Clears the slot instead of erasing it, so a running loop and the slots of other
            // components stay valid.
            hooks_[h][slot] = nullptr;
            hooksDirty_ = true;
        }
        c->hookSlots_[h] = -1;
    }
}

// Closes the gaps while keeping the order: a list of A, null, B becomes A, B, and B's slot changes
// from 2 to 1. While a loop is running it does nothing and the dirty flag remains for a later
// call.
void World::CompactHooks() {
    if (!hooksDirty_ || iterating_ > 0) return;
    for (size_t h = 0; h < hooks_.size(); ++h) {
        auto& list = hooks_[h];
        size_t out = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            list[i]->hookSlots_[h] = static_cast<int>(out);
            list[out++] = list[i];
        }
        list.resize(out);
    }
    hooksDirty_ = false;
}

void World::CallHook(Hook hook) {
    switch (hook) {
        case Hook::Update:
            ForEachWithHook(hook, [](Component* c) { c->Update(); });
            break;
        case Hook::FixedUpdate:
            ForEachWithHook(hook, [](Component* c) { c->FixedUpdate(); });
            break;
        case Hook::LateUpdate:
            ForEachWithHook(hook, [](Component* c) { c->LateUpdate(); });
            break;
        case Hook::OnGUI:
            ForEachWithHook(hook, [](Component* c) { c->OnGUI(); });
            break;
        case Hook::Count:
            break;
    }
}

void World::RunPendingStarts() {
    // Starts may create components whose Start is due too; a bound keeps a runaway chain from hanging.
    for (int pass = 0; pass < 64 && !pendingStarts_.empty(); ++pass) {
        // The queue is taken over whole, so components enabled by a Start land in a new queue for
        // the next pass. Entries left after the last pass wait for the next call.
        auto due = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& ref : due) {
            Component* c = ref.get();
            if (!c) continue;
            // Cleared before the checks, so a component that is inactive now can be queued again
            // the next time it is enabled.
            c->startPending_ = false;
            if (c->started_ || c->isDestroying() || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

// ---- destruction ----

void World::Destroy(Object* obj, float delay) {
    if (!obj) return;
    if (auto* t = dynamic_cast<Transform*>(obj)) {
        (void)t;
        Debug::LogError("Destroying a Transform is not allowed; destroy its game object instead");
        return;
    }
    // With a delay of 2 at time 10, the entry is due at 12. Without a delay it gets minus
    // infinity, which makes it due at any time, even for the call in UnloadScene that passes minus
    // infinity itself.
    double when = delay > 0.0f ? Time::state().time + delay : -std::numeric_limits<double>::infinity();
    if (delay <= 0.0f) obj->destroyScheduled_ = true;
    destroyQueue_.push_back({when, Ref<Object>(obj)});
}

void World::ProcessDestroys(double now) {
    for (int pass = 0; pass < 16; ++pass) {
        // Due entries are collected first because OnDestroy may queue more. Those are handled in
        // the next pass, up to the limit of passes.
        std::vector<Ref<Object>> due;
        for (size_t i = 0; i < destroyQueue_.size();) {
            if (destroyQueue_[i].when <= now) {
                due.push_back(destroyQueue_[i].target);
                // The last entry fills the gap, so i must not advance: the entry moved here has
                // not been checked yet. The order of the queue is not kept.
                destroyQueue_[i] = destroyQueue_.back();
                destroyQueue_.pop_back();
            } else {
                ++i;
            }
        }
        if (due.empty()) break;
        for (auto& r : due)
            if (Object* o = r.get()) DestroyImmediate(o);
    }
    CompactHooks();
    if (holes_ && iterating_ == 0) {
        size_t out = 0;
        for (GameObject* go : objects_) {
            if (!go) continue;
            // Objects move down over the gaps, so each stored index has to follow its object.
            go->worldIndex_ = out;
            objects_[out++] = go;
        }
        objects_.resize(out);
        holes_ = false;
    }
}

void World::DestroyImmediate(Object* obj) {
    // The flag also ends a nested call, such as an OnDestroy that destroys its own object.
    if (!obj || obj->destroying_) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        go->destroying_ = true;
        FinishObject(go, true);
        // The parent must forget this child before its memory is freed.
        if (Transform* p = go->transform_->parent_) p->RemoveChild(go->transform_);
        go->transform_->parent_ = nullptr;
        FreeObject(go);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Destroying a Transform is not allowed; destroy its game object instead");
            return;
        }
        c->destroying_ = true;
        FinishComponent(c, true);
        GameObject* go = c->gameObject_;
        auto& list = go->components_;
        // Taken off the list only after its last methods have run, so the component still belongs
        // to its object during OnDestroy.
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        ++go->componentsVersion_;
        AdvanceHierarchyEpoch();
        FreeComponent(c);
        return;
    }
    // What is left can only be an asset; an object that is not in the list is ignored.
    auto it = std::find_if(assets_.begin(), assets_.end(), [&](auto& a) { return a.get() == obj; });
    if (it != assets_.end()) {
        obj->destroying_ = true;
        assets_.erase(it);
    }
}

void World::FinishComponent(Component* c, bool callHooks) {
    GameObject* go = c->gameObject_;
    if (callHooks && go && !go->isTemplate_) {
        // OnDisable is sent only if the component was active and enabled, so it answers an earlier
        // OnEnable. One that was never awoken gets neither call.
        if (c->awoken_ && go->activeInHierarchy_ && EnabledFlag(c)) DisableComponent(c);
        if (c->awoken_) c->OnDestroy();
    }
    if (auto* b = dynamic_cast<Behaviour*>(c)) scheduler_.StopAll(b, true);
    RemoveFromHooks(c);
}

void World::FinishObject(GameObject* go, bool callHooks) {
    // Everything below goes first through OnDisable, then through OnDestroy, as one unit.
    std::vector<GameObject*> all;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        all.push_back(g);
        g->destroying_ = true;
        auto& kids = g->transform_->children_;
        // Pushed in reverse, so the first child is popped first. The result lists each parent
        // before its children and siblings in their own order.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    if (callHooks && !go->isTemplate_) {
        for (GameObject* g : all) {
            if (!g->activeInHierarchy_) continue;
            for (Component* c : std::vector<Component*>(g->components_))
                if (c->awoken_ && EnabledFlag(c)) DisableComponent(c);
        }
        for (GameObject* g : all)
            for (Component* c : std::vector<Component*>(g->components_))
                if (c->awoken_ && c != g->transform_) c->OnDestroy();
    }
    // Runs after the last OnDestroy, so routines started there are stopped as well.
    for (GameObject* g : all) {
        g->activeInHierarchy_ = false;
        AdvanceHierarchyEpoch();
        for (Component* c : g->components_) {
            c->destroying_ = true;
            if (auto* b = dynamic_cast<Behaviour*>(c)) scheduler_.StopAll(b, true);
            RemoveFromHooks(c);
        }
    }
}

void World::FreeComponent(Component* c) {
    delete c;
}

// Frees an object and everything below it without calling lifecycle methods; FinishObject or
// UnloadScene must have done that before if it is wanted.
void World::FreeObject(GameObject* go) {
    auto kids = go->transform_->children_;
    for (Transform* k : kids) {
        k->parent_ = nullptr;
        FreeObject(k->gameObject());
    }
    if (go->isTemplate_) {
        auto it = std::find(templates_.begin(), templates_.end(), go);
        if (it != templates_.end()) templates_.erase(it);
    } else if (go->worldIndex_ < objects_.size() && objects_[go->worldIndex_] == go) {
        // The slot becomes null, so other objects keep their index; ProcessDestroys closes the gap
        // later.
        objects_[go->worldIndex_] = nullptr;
        holes_ = true;
    }
    // In reverse order, so the Transform, which was added first, goes last.
    for (auto it = go->components_.rbegin(); it != go->components_.rend(); ++it) FreeComponent(*it);
    go->components_.clear();
    ++go->componentsVersion_;
    AdvanceHierarchyEpoch();
    delete go;
}

void World::DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (!go || go->isTemplate_) return;
    // Scenes are kept or dropped by whole trees, so the mark is put on the root and all its
    // descendants, whichever object was passed.
    Transform* root = go->transform_->root();
    if (root != go->transform_)
        Debug::LogWarning("DontDestroyOnLoad only works for root objects; keeping the root of " + go->name());
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->sceneHandle_ = kPersistentScene;
        for (Transform* k : t->children_) stack.push_back(k);
    }
}

void World::UnloadScene(int handle, bool keepPersistent) {
    std::vector<GameObject*> doomed;
    for (GameObject* go : objects_) {
        if (!go || go->isDestroying()) continue;
        if (keepPersistent && go->sceneHandle_ == kPersistentScene) continue;
        // A negative handle matches every scene. Otherwise objects of other scenes are spared, but
        // persistent ones pass this test and are kept only by the line above.
        if (handle >= 0 && go->sceneHandle_ != handle && go->sceneHandle_ != kPersistentScene) continue;
        doomed.push_back(go);
    }
    // Marked before any method runs, so OnDisable and OnDestroy can no longer add components to
    // these objects or switch them on.
    for (GameObject* go : doomed) go->destroying_ = true;
    // The scene finishes in reverse creation order: first every OnDisable, then every OnDestroy.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        GameObject* go = *it;
        if (!go->activeInHierarchy_) continue;
        for (auto c = go->components_.rbegin(); c != go->components_.rend(); ++c)
            if ((*c)->awoken_ && EnabledFlag(*c)) DisableComponent(*c);
    }
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        GameObject* go = *it;
        for (auto c = go->components_.rbegin(); c != go->components_.rend(); ++c)
            if ((*c)->awoken_ && *c != go->transform_) (*c)->OnDestroy();
    }
    for (GameObject* go : doomed) {
        go->activeInHierarchy_ = false;
        AdvanceHierarchyEpoch();
        for (Component* c : go->components_) {
            c->destroying_ = true;
            if (auto* b = dynamic_cast<Behaviour*>(c)) scheduler_.StopAll(b, true);
            RemoveFromHooks(c);
        }
    }
    std::vector<GameObject*> roots;
    for (GameObject* go : doomed)
        if (!go->transform_->parent_) roots.push_back(go);  // children are freed with their root
    for (GameObject* go : roots) FreeObject(go);
    pendingStarts_.clear();
    // Drops requests whose target went with the scene.
    destroyQueue_.erase(
        std::remove_if(destroyQueue_.begin(), destroyQueue_.end(), [](auto& d) { return !d.target; }),
        destroyQueue_.end());
    // Minus infinity carries out only the requests without delay, and closes the gaps left by this
    // unload; delayed ones keep waiting.
    ProcessDestroys(-std::numeric_limits<double>::infinity());
}

void World::DestroyEverything() {
    // Unloads all scenes, including persistent objects.
    UnloadScene(-1, false);
    std::vector<GameObject*> roots;
    for (GameObject* t : templates_)
        if (!t->transform_->parent_) roots.push_back(t);
    templates_.clear();
    for (GameObject* t : roots) FreeObject(t);
    // Assets go after the objects, so they still exist while OnDestroy methods run.
    for (auto& asset : assets_) asset->destroying_ = true;
    assets_.clear();
    objects_.clear();
}

// ---- instantiation ----

void World::CloneInto(const GameObject* src, GameObject* dst, std::unordered_map<const Object*, Object*>& map,
                      bool asTemplate) {
    // Records which copy belongs to which original; CopyValue needs these pairs to redirect
    // references.
    map[src] = dst;
    map[src->transform_] = dst->transform_;
    dst->tag_ = src->tag_;
    dst->layer_ = src->layer_;
    dst->activeSelf_ = src->activeSelf_;
    dst->transform_->localPosition_ = src->transform_->localPosition_;
    dst->transform_->localRotation_ = src->transform_->localRotation_;
    dst->transform_->localScale_ = src->transform_->localScale_;
    // The values were written straight to the fields, so the transform has to be told that it
    // changed.
    dst->transform_->MarkDirty();
    for (Component* c : src->components_) {
        if (c == src->transform_) continue;
        Component* copy = AddComponent(dst, *c->type_);
        if (!copy) continue;
        map[c] = copy;
        // Written directly, so no OnEnable or OnDisable is sent for the copy at this point.
        if (auto* b = dynamic_cast<Behaviour*>(c)) static_cast<Behaviour*>(copy)->enabled_ = b->enabled_;
    }
    for (Transform* child : src->transform_->children_) {
        GameObject* childCopy = CreateGameObject(child->gameObject()->name(), asTemplate);
        childCopy->transform_->parent_ = dst->transform_;
        childCopy->sceneHandle_ = dst->sceneHandle_;
        // Linked by hand in the original's order, which keeps the sibling order the same.
        dst->transform_->children_.push_back(childCopy->transform_);
        CloneInto(child->gameObject(), childCopy, map, asTemplate);
    }
}

// Works in two steps: first the whole tree is created, then field values are copied. By then the
// map is complete, so a reference to an object created later in the tree is redirected too. The
// order of the map does not matter, since each step writes only to its own component.
GameObject* World::Clone(const GameObject* original, bool asTemplate) {
    std::unordered_map<const Object*, Object*> map;
    GameObject* root = CreateGameObject(original->name(), asTemplate);
    CloneInto(original, root, map, asTemplate);
    for (auto& [from, to] : map) {
        auto* src = dynamic_cast<const Component*>(from);
        // Transforms were copied by CloneInto already.
        if (!src || dynamic_cast<const Transform*>(src)) continue;
        const TypeInfo& type = *src->type_;
        // Field offsets count from the concrete class, so both Object pointers are converted
        // first.
        void* dstBase = type.fromObject ? type.fromObject(to) : to;
        const void* srcBase = type.fromObject ? type.fromObject(const_cast<Object*>(from)) : from;
        for (const FieldInfo* f : type.AllFields()) CopyValue(*f->codec, f->At(dstBase), f->At(srcBase), map);
    }
    return root;
}

GameObject* World::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays,
                               const Vector3* position, const Quaternion* rotation) {
    if (!original) {
        Debug::LogError("Instantiate: the object to copy is null");
        return nullptr;
    }
    // Holds back Awake and OnEnable until fields, parent and position are all in place; otherwise
    // a component would wake with default values.
    Suspend();
    GameObject* root = Clone(original);
    root->SetName(original->name() + "(Clone)");
    // A missing position or rotation is taken from the original, in world space. Given only a
    // position and no parent, the copy moves there and keeps the original's rotation.
    Vector3 pos = position ? *position : original->transform_->position();
    Quaternion rot = rotation ? *rotation : original->transform_->rotation();
    if (parent) {
        root->transform_->SetParent(parent, worldPositionStays);
        if (position) root->transform_->SetPositionAndRotation(pos, rot);
    } else {
        root->transform_->SetPositionAndRotation(pos, rot);
    }
    Resume();
    // The copy was built inactive; this wakes the whole tree in one go, parents before children.
    Activate(root);
    return root;
}
