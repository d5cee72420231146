/*
 * Turns parsed JSON into game objects, for scenes and for prefab templates. A Builder walks the
 * object tree first, creating objects and components and noting their ids, while component fields
 * and prefab overrides are queued; ApplyPending then sets them, when references to ids later in
 * the file can be found. Scenes go on to run their generators and activate their roots after the
 * world resumes; prefabs skip both steps. Bad entries are reported through the ContentReader and
 * loading goes on with the rest. The queues point into the JSON document, so it must outlive the
 * Builder.
 */
#include "engine/scene/SceneLoader.h"

#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneGenerators.h"

using nlohmann::json;

namespace {

// Deeper hierarchies are refused: every walk over a hierarchy recurses, and a damaged file could
// otherwise nest children until the stack runs out.
constexpr int kMaxDepth = 100;

// One file being turned into objects: ids first, fields once every id exists.
class Builder {
  public:
    // asTemplate is handed on to CreateGameObject and Clone for each object made: true for
    // prefabs, false for scenes.
    Builder(ContentReader& reader, bool asTemplate) : reader_(reader), asTemplate_(asTemplate) {}

    // Returns null just when the entry is not an object; other mistakes are reported and the
    // object is still built. Component fields and overrides are not yet set on return, so
    // ApplyPending must follow once the outermost Build calls are done.
    GameObject* Build(const json& node, Transform* parent, int depth = 0) {
        if (!node.is_object()) {
            reader_.Error("an object entry must be a JSON object, not " + ContentReader::Describe(node));
            return nullptr;
        }
        GameObject* go = ContentReader::Member(node, "prefab") ? BuildInstance(node) : BuildPlain(node);
        // Attached before the transform is read, because the file's position, rotation and scale
        // are local to the parent.
        if (parent) go->transform()->SetParent(parent, false);
        ApplyTransform(go, node);
        bool active = true;
        if (reader_.Read(node, "active", active, Where(go))) go->SetActive(active);
        if (const json* children = ContentReader::Member(node, "children")) {
            if (!children->is_array()) {
                // Roots have depth 0, so an object at depth 98 may still have children, at depth
                // 99. Theirs would be at depth 100 and are dropped with an error, while the object
                // itself stays.
                Error(go, "children", "expected a list, not " + ContentReader::Describe(*children));
            } else if (depth + 1 >= kMaxDepth) {
                Error(go, "children",
                      "nested deeper than " + std::to_string(kMaxDepth) + " levels; left out");
            } else {
                for (const json& child : *children) Build(child, go->transform(), depth + 1);
            }
        }
        return go;
    }

    // Call once, after the last Build. An object early in the file can then refer to one near its
    // end, since ids_ is complete. Fields go before overrides, so an override wins when both write
    // the same field of a component.
    void ApplyPending() {
        RefResolver resolve = [this](const json& ref, const TypeInfo& target, std::string& error) {
            return Resolve(ref, target, error);
        };
        for (auto& p : fields_) {
            // The Ref is tested again here because time has passed since the entry was queued; one
            // that no longer holds its component is skipped.
            if (!p.component) continue;
            ApplyFields(p.component, p.component->type(), *p.fields, resolve, reader_, p.object);
        }
        for (auto& o : overrides_)
            if (o.root) ApplyOverride(o.root, *o.entry, resolve);
    }

  private:
    // The label is stored when the entry is queued, after the object has its final name from the
    // file, so later errors can name it without going back to the object.
    struct PendingFields {
        Ref<Component> component;
        const json* fields;
        std::string object;
    };
    struct PendingOverride {
        Ref<GameObject> root;
        const json* entry;
    };

    static std::string Where(const GameObject* go) { return "object '" + go->name() + "'"; }
    void Error(const GameObject* go, std::string_view field, const std::string& message) const {
        reader_.Error(Where(go), field, message);
    }

    // Objects and components share one set of ids, so a component may not reuse its owner's
    // number. On a duplicate, emplace leaves the first holder in place: references go to that one,
    // and the second object still loads but cannot be reached by the id.
    void RegisterId(const json& node, Object* obj, const GameObject* owner) {
        const json* idValue = ContentReader::Member(node, "id");
        if (!idValue) return;
        int64_t id = 0;
        if (!ContentReader::ToInt(*idValue, id)) {
            Error(owner, "id", "expected a whole number, not " + ContentReader::Describe(*idValue));
            return;
        }
        if (!ids_.emplace(id, obj).second) Error(owner, "id", std::to_string(id) + " is used twice");
    }

    // The fallback does two jobs: it is the name of an entry that gives none, and it labels the
    // error for a bad name, when the object has no other name to show.
    std::string NameOf(const json& node, std::string fallback) {
        std::string name = std::move(fallback);
        reader_.Read(node, "name", name, "object '" + name + "'");
        return name;
    }

    void ApplyTagAndLayer(GameObject* go, const json& node) {
        std::string tag;
        if (reader_.Read(node, "tag", tag, Where(go))) go->SetTag(tag);
        if (const json* layer = ContentReader::Member(node, "layer")) ApplyLayer(go, *layer);
    }

    // The "GameObject" fallback matters beyond this method: LoadPrefabFile looks for that exact
    // name to decide whether to name the root after its prefab.
    GameObject* BuildPlain(const json& node) {
        GameObject* go = World::current().CreateGameObject(NameOf(node, "GameObject"), asTemplate_);
        RegisterId(node, go, go);
        ApplyTagAndLayer(go, node);
        AddComponents(go, node);
        return go;
    }

    GameObject* BuildInstance(const json& node) {
        // The const operator[] needs the key to exist; Build comes here after finding "prefab" in
        // the node.
        const json& prefabValue = node["prefab"];
        std::string prefab;
        // A value that is not text leaves the name empty, which leads to the "Missing Prefab"
        // object below. Components, children and transform of this entry then still have something
        // to attach to.
        if (!ContentReader::ToText(prefabValue, prefab))
            reader_.Error("object '" + NameOf(node, "Missing Prefab") + "'", "prefab",
                          "expected a prefab name, not " + ContentReader::Describe(prefabValue));
        // A missing prefab is its one warning from Resources; an empty object stands in.
        const GameObject* source = prefab.empty() ? nullptr : Resources::Load<GameObject>(prefab);
        GameObject* go = source ? World::current().Clone(source, asTemplate_)
                                : World::current().CreateGameObject(
                                      prefab.empty() ? "Missing Prefab" : prefab, asTemplate_);
        // Without a "name" the clone keeps the one it came with. It is set before anything below
        // reports an error or stores a label, so messages use the name from the file.
        if (ContentReader::Member(node, "name")) go->SetName(NameOf(node, go->name()));
        RegisterId(node, go, go);
        ApplyTagAndLayer(go, node);
        AddComponents(go, node);
        if (const json* overrides = ContentReader::Member(node, "overrides")) {
            if (!overrides->is_array()) {
                Error(go, "overrides", "expected a list, not " + ContentReader::Describe(*overrides));
            } else {
                // Queued, not applied, because override fields may refer to ids that have not been
                // read yet.
                for (const json& o : *overrides) overrides_.push_back({Ref<GameObject>(go), &o});
            }
        }
        return go;
    }

    void ApplyLayer(GameObject* go, const json& v) {
        // Stays -1 for an unknown name, a wrong type or a number outside 0 to 31, so one check
        // covers all three. For example, 32 fails the range in ToInt, is reported, and the object
        // keeps the layer it had.
        int64_t layer = -1;
        if (v.is_string())
            layer = Layers::NameToLayer(v.get_ref<const std::string&>());
        else if (!ContentReader::ToInt(v, layer, 0, 31))
            layer = -1;
        if (layer < 0) {
            Error(go, "layer", "unknown layer " + ContentReader::Describe(v));
            return;
        }
        go->SetLayer(static_cast<int>(layer));
    }

    // Sets "enabled" on a behaviour; other components have no switch.
    void ApplyEnabled(GameObject* go, Component* c, const json& entry) {
        const json* enabled = ContentReader::Member(entry, "enabled");
        if (!enabled) return;
        // The cast decides whether there is a switch at all; "enabled" on another kind of
        // component is an error, whatever its value.
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!b) {
            Error(go, c->type().name + ".enabled", "only a behaviour can be switched off");
            return;
        }
        bool on = true;
        if (ContentReader::ToBool(*enabled, on))
            b->SetEnabled(on);
        else
            Error(go, c->type().name + ".enabled",
                  "expected true or false, not " + ContentReader::Describe(*enabled));
    }

    // Each entry stands alone: one without a usable type is reported and skipped, and the
    // following ones are still added. For prefab instances these components come on top of those
    // cloned from the prefab.
    void AddComponents(GameObject* go, const json& node) {
        const json* list = ContentReader::Member(node, "components");
        if (!list) return;
        if (!list->is_array()) {
            Error(go, "components", "expected a list, not " + ContentReader::Describe(*list));
            return;
        }
        for (const json& entry : *list) {
            std::string typeName;
            const json* typeValue = ContentReader::Member(entry, "type");
            if (!typeValue || !ContentReader::ToText(*typeValue, typeName)) {
                Error(go, "components", "a component entry needs a \"type\" name");
                continue;
            }
            const TypeInfo* type = TypeRegistry::Find(typeName);
            if (!type || !type->isComponent) {
                Error(go, "components", "unknown component type '" + typeName + "'");
                continue;
            }
            // A "Transform" entry sets up the transform the object already has instead of adding a
            // second one. When AddComponent gives null, the entry is dropped before its id is
            // registered.
            Component* c = typeName == "Transform" ? go->transform() : go->AddComponent(*type);
            if (!c) continue;
            RegisterId(entry, c, go);
            // The switch is set at once since it needs no references; the fields wait for
            // ApplyPending.
            ApplyEnabled(go, c, entry);
            if (const json* fields = ContentReader::Member(entry, "fields"))
                fields_.push_back({Ref<Component>(c), fields, Where(go)});
        }
    }

    void ApplyTransform(GameObject* go, const json& node) {
        const json* t = ContentReader::Member(node, "transform");
        if (!t) return;
        if (!t->is_object()) {
            Error(go, "transform", "expected an object, not " + ContentReader::Describe(*t));
            return;
        }
        Transform* tr = go->transform();
        // Gives true just when a value was present and read well, and the caller calls the setter
        // on nothing else. ReadFieldValue may leave a half-written value on failure: with [4, "y",
        // 0] the local copy can be spoilt, but it is thrown away and the transform keeps its old
        // position.
        auto read = [&](const char* key, const FieldCodec& codec, void* out) {
            const json* value = ContentReader::Member(*t, key);
            if (!value) return false;
            std::string error;
            // No resolver is passed, since vectors and quaternions hold no references.
            if (ReadFieldValue(codec, out, *value, nullptr, error)) return true;
            Error(go, std::string("transform.") + key, error);
            return false;
        };
        // Each local starts from the current value, so a part the file leaves out keeps what the
        // object or its cloned prefab had.
        Vector3 p = tr->localPosition();
        if (read("position", *reflection::CodecOf<Vector3>(), &p)) tr->SetLocalPosition(p);
        Quaternion q = tr->localRotation();
        if (read("rotation", *reflection::CodecOf<Quaternion>(), &q)) tr->SetLocalRotation(q);
        Vector3 s = tr->localScale();
        if (read("scale", *reflection::CodecOf<Vector3>(), &s)) tr->SetLocalScale(s);
    }

    // Runs from ApplyPending, when the instance is complete and ids are known, so fields are
    // applied directly here. The path is searched from the instance's root, and an empty or absent
    // path means the root itself.
    void ApplyOverride(GameObject* root, const json& entry, const RefResolver& resolve) {
        if (!entry.is_object()) {
            Error(root, "overrides", "an override must be an object, not " + ContentReader::Describe(entry));
            return;
        }
        std::string where = Where(root) + ", override";
        std::string path;
        reader_.Read(entry, "path", path, where);
        Transform* t = path.empty() ? root->transform() : root->transform()->Find(path);
        if (!t) {
            Error(root, "overrides", "path '" + path + "' not found in the prefab");
            return;
        }
        GameObject* target = t->gameObject();
        bool active = true;
        if (reader_.Read(entry, "active", active, where)) target->SetActive(active);
        // An entry may do no more than switch an object on or off; "type" is needed just for
        // changing a component.
        if (!ContentReader::Member(entry, "type")) return;
        std::string typeName;
        if (!reader_.Read(entry, "type", typeName, where)) return;
        const TypeInfo* type = TypeRegistry::Find(typeName);
        // An unknown type name and a component the object lacks both end as null and share one
        // message.
        Component* c = type ? target->GetComponent(*type) : nullptr;
        if (!c) {
            Error(target, "overrides", "no component '" + typeName + "' to override");
            return;
        }
        ApplyEnabled(target, c, entry);
        if (const json* fields = ContentReader::Member(entry, "fields"))
            ApplyFields(c, c->type(), *fields, resolve, reader_, Where(target));
    }

    // Works in steps: find the id, follow "path" to a child, pick a "component", then fit the
    // result to the field's type. With {"ref": 4, "path": "Hand", "component": "Gauge"} it goes
    // from object 4 to its child Hand and on to that child's Gauge. Each null return sets error.
    // The caller must pass an object that has "ref", as the const lookup below relies on it.
    Object* Resolve(const json& ref, const TypeInfo& target, std::string& error) {
        const json& idValue = ref["ref"];
        int64_t id = 0;
        if (!ContentReader::ToInt(idValue, id)) {
            error = "\"ref\" must be an object id, not " + ContentReader::Describe(idValue);
            return nullptr;
        }
        auto it = ids_.find(id);
        if (it == ids_.end()) {
            error = "no object with id " + std::to_string(id);
            return nullptr;
        }
        Object* obj = it->second;
        // "path" reaches a child by its names, such as a part inside a prefab instance, whose own
        // ids stay inside the prefab.
        if (const json* path = ContentReader::Member(ref, "path")) {
            std::string childPath;
            auto* go = dynamic_cast<GameObject*>(obj);
            // The id must be that of a game object; a component's id cannot start a path.
            if (!ContentReader::ToText(*path, childPath) || !go) {
                error = "\"path\" must be the names of a child of object " + std::to_string(id);
                return nullptr;
            }
            Transform* child = go->transform()->Find(childPath);
            if (!child) {
                error = "object " + std::to_string(id) + " has no child '" + childPath + "'";
                return nullptr;
            }
            obj = child->gameObject();
        }
        if (const json* component = ContentReader::Member(ref, "component")) {
            std::string typeName;
            if (!ContentReader::ToText(*component, typeName)) {
                error = "\"component\" must be a type name, not " + ContentReader::Describe(*component);
                return nullptr;
            }
            auto* go = dynamic_cast<GameObject*>(obj);
            const TypeInfo* type = TypeRegistry::Find(typeName);
            // After a path, this looks on the child, though the error below still names the
            // starting id.
            obj = go && type ? go->GetComponent(*type) : nullptr;
            if (!obj) {
                error = "object " + std::to_string(id) + " has no " + typeName;
                return nullptr;
            }
        }
        // A field for a game object also accepts a component's id and gets the object that owns
        // it.
        if (&target == &TypeRegistry::Of<GameObject>()) {
            if (auto* c = dynamic_cast<Component*>(obj)) return c->gameObject();
            if (dynamic_cast<GameObject*>(obj)) return obj;
        }
        // castFrom serves as a test here; the object itself is returned, not the cast result.
        if (target.castFrom && target.castFrom(obj)) return obj;
        // A game object given where a component is wanted yields its first fitting component. If
        // two fit, the order of components() decides, so a file that needs a particular one should
        // name it with "component".
        if (auto* go = dynamic_cast<GameObject*>(obj); go && target.castFrom) {
            for (Component* c : go->components())
                if (target.castFrom(c)) return c;
        }
        // A component of the wrong type is taken as a way to its object, whose other components
        // are tried in the same manner.
        if (auto* c = dynamic_cast<Component*>(obj); c && target.castFrom) {
            for (Component* other : c->gameObject()->components())
                if (target.castFrom(other)) return other;
        }
        error = "object " + std::to_string(id) + " is not a " + target.name;
        return nullptr;
    }

    ContentReader& reader_;
    bool asTemplate_;
    // Filled during Build and read by Resolve. It belongs to one Builder, so the same number can
    // be used in a scene and in its prefabs without a clash.
    std::unordered_map<int64_t, Object*> ids_;
    std::vector<PendingFields> fields_;
    std::vector<PendingOverride> overrides_;
};

// Runs the entries in file order; a bad one is reported by its index from zero, as "generator 0",
// and the rest still run. Each generator receives the roots gathered so far, including the file's
// own objects.
void RunGenerators(const json& doc, std::vector<GameObject*>& roots, ContentReader& reader) {
    const json* generators = ContentReader::Member(doc, "generators");
    if (!generators) return;
    if (!generators->is_array()) {
        reader.Error({}, "generators", "expected a list, not " + ContentReader::Describe(*generators));
        return;
    }
    for (size_t i = 0; i < generators->size(); ++i) {
        const json& g = (*generators)[i];
        std::string where = "generator " + std::to_string(i);
        std::string name;
        if (!ContentReader::Member(g, "name")) {
            reader.Error(where, "name", "a generator needs a name");
            continue;
        }
        if (!reader.Read(g, "name", name, where)) continue;
        // A generator gets an object even when the file gives no params, so it can look up keys
        // without checking the type first.
        json params = json::object();
        if (const json* given = ContentReader::Member(g, "params")) {
            if (!given->is_object()) {
                reader.Error(where, "params", "expected an object, not " + ContentReader::Describe(*given));
                continue;
            }
            params = *given;
        }
        if (!SceneGenerators::Run(name, params, roots))
            reader.Error(where, "name", "unknown scene generator '" + name + "'");
    }
}

// The roots come back in file order, followed by what the generators add. A document of the wrong
// type returns before Suspend, so no Resume is owed.
std::vector<GameObject*> LoadScene(const json& doc, ContentReader& reader) {
    std::vector<GameObject*> roots;
    if (!doc.is_object()) {
        reader.Error("a scene file must hold a JSON object, not " + ContentReader::Describe(doc));
        return roots;
    }
    World& world = World::current();
    world.Suspend();
    Builder builder(reader, false);
    if (const json* objects = ContentReader::Member(doc, "objects")) {
        if (!objects->is_array()) {
            reader.Error({}, "objects", "expected a list, not " + ContentReader::Describe(*objects));
        } else {
            for (const json& node : *objects)
                if (GameObject* go = builder.Build(node, nullptr)) roots.push_back(go);
        }
    }
    // Runs while the world is still suspended, so fields and references are in place before any
    // root here is activated.
    builder.ApplyPending();
    RunGenerators(doc, roots, reader);
    world.Resume();
    // Activating one root may destroy another, so each is held by a Ref and tested just before its
    // turn.
    std::vector<Ref<GameObject>> alive(roots.begin(), roots.end());
    for (auto& r : alive)
        if (r) world.Activate(r);
    return roots;
}

// Accepts the root object under "root" or as the whole document. Returns null when that entry is
// not an object. There is no Activate call, since a template is there to be cloned.
GameObject* LoadPrefab(const json& doc, ContentReader& reader) {
    const json* rootNode = ContentReader::Member(doc, "root");
    if (!rootNode) rootNode = &doc;
    Builder builder(reader, true);
    World& world = World::current();
    world.Suspend();
    GameObject* root = builder.Build(*rootNode, nullptr);
    builder.ApplyPending();
    world.Resume();
    return root;
}

}  // namespace

// Gives JSON null when the file cannot be read, which a caller cannot tell from a file that holds
// just null.
json SceneLoader::ReadJsonFile(const std::string& path) {
    ContentReader reader(path);
    return reader.ReadFile().value_or(nullptr);
}

std::vector<GameObject*> SceneLoader::LoadSceneJson(const json& doc, const std::string& label) {
    ContentReader reader(label);
    return LoadScene(doc, reader);
}

// Reads and checks without building anything or logging; the reason for a failure goes to error. A
// result that is present is always a JSON object.
std::optional<json> SceneLoader::ReadSceneFile(const std::string& path, std::string& error) {
    std::optional<json> doc = ContentReader::ReadFile(path, error);
    if (doc && !doc->is_object()) {
        error = "a scene file must hold a JSON object, not " + ContentReader::Describe(*doc);
        doc.reset();
    }
    return doc;
}

// True means the file was read and held an object; bad entries inside it are logged and do not
// change the result. roots may be null, and otherwise its old contents are replaced, not added to.
bool SceneLoader::LoadSceneFile(const std::string& path, std::vector<GameObject*>* roots) {
    ContentReader reader(path);
    std::string error;
    auto doc = ReadSceneFile(path, error);
    if (!doc) {
        // ReadSceneFile leaves reporting to its caller, so the message is logged here.
        reader.Error(error);
        return false;
    }
    auto built = LoadScene(*doc, reader);
    if (roots) *roots = std::move(built);
    return true;
}

GameObject* SceneLoader::LoadPrefabJson(const json& doc, const std::string& label) {
    ContentReader reader(label);
    return LoadPrefab(doc, reader);
}

GameObject* SceneLoader::LoadPrefabFile(const std::string& path, const std::string& name) {
    // A missing file gives null with no message from here, because Resources::Load warns about it
    // once.
    if (!ContentReader::IsFile(path)) return nullptr;
    ContentReader reader(path);
    auto doc = reader.ReadFile();
    if (!doc) return nullptr;
    GameObject* root = LoadPrefab(*doc, reader);
    // Lamp.json with no "name" in its root gives a template called "Lamp". A root that is
    // literally named "GameObject" in the file is renamed too, as the two cases look the same
    // here.
    if (root && root->name() == "GameObject") root->SetName(name);
    return root;
}
