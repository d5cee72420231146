/*
 * Implements the naming, component, messaging and search side of game objects. Creating objects,
 * switching them on or off and adding components are passed on to the current world, and type
 * names are resolved through the type registry. Messages find their handlers by method name in
 * each component's type and go to one object, up its ancestors or down its active subtree. The
 * static searches walk the world's object list and pass over inactive objects and those about to
 * be destroyed.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"
#include "engine/services/Debug.h"

GameObject* GameObject::Create(std::string name) {
    return World::current().CreateGameObject(std::move(name));
}

// An out-of-range number is logged and leaves the old layer in place.
void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A game object layer must be in 0..31; got " + std::to_string(layer));
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    World::current().SetActive(this, active);
}

// An unknown type name gives null without a log entry, whereas AddComponent reports it as an
// error.
Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    return type ? GetComponent(*type) : nullptr;
}

// Returns the first match in component order. IsA lets a request for a base type find a derived
// component.
Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (Component* c : components_)
        if (c->type().IsA(type)) return c;
    return nullptr;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    // A type can be registered without a create function; it is then refused like an unknown name.
    if (!type || !type->create) {
        Debug::LogError("AddComponent: no component type named '" + std::string(typeName) + "'");
        return nullptr;
    }
    return AddComponent(*type);
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    return World::current().AddComponent(this, type);
}

// Calls the method on each component whose type has it, whether or not that component is enabled,
// and tells whether there was one.
bool GameObject::Deliver(std::string_view method, const MessageArg& arg) const {
    bool delivered = false;
    // Handlers may add components. The copy keeps the loop valid, and newcomers do not get this
    // message.
    auto snapshot = components_;
    // A handler may destroy this very object; the Ref then turns false and the loop stops.
    Ref<GameObject> self(const_cast<GameObject*>(this));
    for (Component* c : snapshot) {
        if (!self) break;
        if (const MethodInfo* m = c->type().FindMethod(method)) {
            m->call(c, arg);
            delivered = true;
        }
    }
    return delivered;
}

namespace {
void ReportNoReceiver(std::string_view method, const GameObject* go, SendMessageOptions options) {
    if (options == SendMessageOptions::RequireReceiver)
        Debug::LogError("SendMessage " + std::string(method) + " has no receiver on " + go->name() + "!");
}

// Goes depth first, parent before children. An inactive object ends its branch, as nothing below
// it can be active in the hierarchy.
bool BroadcastInto(const GameObject* go, std::string_view method, const MessageArg& arg,
                   bool (*deliver)(const GameObject*, std::string_view, const MessageArg&)) {
    if (!go->activeInHierarchy()) return false;
    bool any = deliver(go, method, arg);
    // Copied, so that a handler which reparents children does not disturb the loop.
    auto children = go->transform()->children();
    // |= does not short-circuit, so later children are still visited after one has answered.
    for (Transform* t : children) any |= BroadcastInto(t->gameObject(), method, arg, deliver);
    return any;
}
}  // namespace

void GameObject::SendMessage(std::string_view method, const MessageArg& arg,
                             SendMessageOptions options) const {
    // An inactive object gets nothing and counts as having no receiver.
    bool delivered = activeInHierarchy() && Deliver(method, arg);
    if (!delivered) ReportNoReceiver(method, this, options);
}

void GameObject::SendMessageUpwards(std::string_view method, const MessageArg& arg,
                                    SendMessageOptions options) const {
    bool delivered = false;
    std::vector<Ref<GameObject>> chain;
    // The chain is fixed before the first delivery, so a handler that reparents something does not
    // change who is told. Inactive ancestors are skipped without ending the climb.
    for (Transform* t = transform_; t; t = t->parent()) chain.emplace_back(t->gameObject());
    for (auto& go : chain)
        if (go && go->activeInHierarchy()) delivered |= go->Deliver(method, arg);
    if (!delivered) ReportNoReceiver(method, this, options);
}

void GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg,
                                  SendMessageOptions options) const {
    bool delivered = BroadcastInto(
        this, method, arg,
        [](const GameObject* go, std::string_view m, const MessageArg& a) { return go->Deliver(m, a); });
    if (!delivered) ReportNoReceiver(method, this, options);
}

// A destroy scheduled on an ancestor counts too, since it takes the whole subtree with it.
bool GameObject::isGoingAway() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (t->gameObject()->isDestroyScheduled()) return true;
    return false;
}

namespace {

bool Findable(const GameObject* go) {
    return go && go->activeInHierarchy() && !go->isGoingAway();
}

}  // namespace

// A name containing '/' is a path. "/A/B/C" needs a root named A and then looks up "B/C" below it,
// while "A/B" may start at an object of any depth. If one A lacks the rest, the search goes on to
// the next object of that name.
GameObject* GameObject::Find(std::string_view name) {
    const auto& all = World::current().objects();
    if (name.find('/') != std::string_view::npos) {
        bool absolute = name.front() == '/';
        if (absolute) name.remove_prefix(1);
        size_t slash = name.find('/');
        std::string_view first = name.substr(0, slash);
        // "/A" has no second slash, so the rest is empty and the match is the root itself.
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
        for (GameObject* go : all) {
            if (!Findable(go) || go->name() != first) continue;
            if (absolute && go->transform()->parent()) continue;
            Transform* t = rest.empty() ? go->transform() : go->transform()->Find(rest);
            if (t && Findable(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }
    for (GameObject* go : all)
        if (Findable(go) && go->name() == name) return go;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : World::current().objects())
        if (Findable(go) && go->tag_ == tag) return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : World::current().objects())
        if (Findable(go) && go->tag_ == tag) out.push_back(go);
    return out;
}

const std::vector<GameObject*>& AllGameObjects() {
    return World::current().objects();
}

std::vector<std::function<void(GameObject*, PrimitiveType)>>& PrimitiveBuilders() {
    // Built on first use, so modules can add builders during static initialisation.
    static std::vector<std::function<void(GameObject*, PrimitiveType)>> builders;
    return builders;
}

GameObject* GameObject::CreatePrimitive(PrimitiveType type) {
    // Indexed by the enum's value, so the order must match PrimitiveType.
    static const char* names[] = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};
    GameObject* go = Create(names[static_cast<int>(type)]);
    // Meshes, renderers and colliders live in their own modules; each one that is present
    // registers a builder for primitives.
    for (auto& builder : PrimitiveBuilders()) builder(go, type);
    return go;
}

REGISTER_CLASS(GameObject, Object) {}
REGISTER_CLASS(Object, Object) {}

// Outside the active scene the result carries little more than the handle; the persistent scene
// also gets its name and counts as loaded.
Scene GameObject::scene() const {
    const Scene& active = World::current().activeScene();
    if (sceneHandle_ == active.handle) return active;
    Scene other;
    other.handle = sceneHandle_;
    if (sceneHandle_ == World::kPersistentScene) {
        other.name = "DontDestroyOnLoad";
        other.isLoaded = true;
    }
    return other;
}
