#include "engine/scene/SceneLoader.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneGenerators.h"
#include "engine/services/Debug.h"

using nlohmann::json;

namespace {

// One file being turned into objects: ids first, fields once every id exists.
class Builder {
  public:
    Builder(std::string label, bool asTemplate) : label_(std::move(label)), asTemplate_(asTemplate) {}

    GameObject* Build(const json& node, Transform* parent) {
        if (!node.is_object()) {
            Debug::LogError(label_ + ": an object entry must be a JSON object");
            return nullptr;
        }
        GameObject* go = node.contains("prefab") ? BuildInstance(node) : BuildPlain(node);
        if (!go) return nullptr;
        if (parent) {
            go->transform()->SetParent(parent, false);
        }
        ApplyTransform(go, node);
        if (node.contains("active")) {
            if (node["active"].is_boolean()) {
                go->SetActive(node["active"].get<bool>());
            } else {
                Error(go, "\"active\" must be true or false");
            }
        }
        if (node.contains("children")) {
            if (!node["children"].is_array()) {
                Error(go, "\"children\" must be a list");
            } else {
                for (const json& child : node["children"]) Build(child, go->transform());
            }
        }
        return go;
    }

    void ApplyPending() {
        RefResolver resolve = [this](const json& ref, const TypeInfo& target, std::string& error) {
            return Resolve(ref, target, error);
        };
        for (auto& p : fields_) {
            if (!p.component) continue;
            ApplyFields(p.component, p.component->type(), *p.fields, resolve, p.where);
        }
        for (auto& o : overrides_) ApplyOverride(o.root, *o.entry, resolve);
    }

  private:
    struct PendingFields {
        Ref<Component> component;
        const json* fields;
        std::string where;
    };
    struct PendingOverride {
        GameObject* root;
        const json* entry;
    };

    std::string Where(const GameObject* go) const { return label_ + ": object '" + go->name() + "'"; }
    void Error(const GameObject* go, const std::string& message) const {
        Debug::LogError(Where(go) + ": " + message);
    }

    void RegisterId(const json& node, Object* obj, const GameObject* owner) {
        if (!node.contains("id")) return;
        if (!node["id"].is_number_integer()) {
            Error(owner, "\"id\" must be a whole number");
            return;
        }
        int64_t id = node["id"].get<int64_t>();
        if (!ids_.emplace(id, obj).second) Error(owner, "id " + std::to_string(id) + " is used twice");
    }

    GameObject* BuildPlain(const json& node) {
        std::string name = node.value("name", std::string("GameObject"));
        GameObject* go = World::current().CreateGameObject(name, asTemplate_);
        RegisterId(node, go, go);
        if (node.contains("tag")) {
            if (node["tag"].is_string())
                go->SetTag(node["tag"].get<std::string>());
            else
                Error(go, "\"tag\" must be text");
        }
        if (node.contains("layer")) ApplyLayer(go, node["layer"]);
        AddComponents(go, node);
        return go;
    }

    GameObject* BuildInstance(const json& node) {
        std::string prefab = node["prefab"].is_string() ? node["prefab"].get<std::string>() : std::string();
        const GameObject* source = prefab.empty() ? nullptr : Resources::Load<GameObject>(prefab);
        GameObject* go = nullptr;
        if (!source) {
            Debug::LogError(label_ + ": prefab '" + prefab +
                            "' could not be loaded; an empty object stands in");
            go = World::current().CreateGameObject(prefab.empty() ? "Missing Prefab" : prefab, asTemplate_);
        } else {
            go = World::current().Clone(source, asTemplate_);
        }
        if (node.contains("name") && node["name"].is_string()) go->SetName(node["name"].get<std::string>());
        RegisterId(node, go, go);
        if (node.contains("tag") && node["tag"].is_string()) go->SetTag(node["tag"].get<std::string>());
        if (node.contains("layer")) ApplyLayer(go, node["layer"]);
        AddComponents(go, node);
        if (node.contains("overrides")) {
            if (!node["overrides"].is_array()) {
                Error(go, "\"overrides\" must be a list");
            } else {
                for (const json& o : node["overrides"]) overrides_.push_back({go, &o});
            }
        }
        return go;
    }

    void ApplyLayer(GameObject* go, const json& v) {
        int layer = -1;
        if (v.is_number_integer())
            layer = v.get<int>();
        else if (v.is_string())
            layer = Layers::NameToLayer(v.get<std::string>());
        if (layer < 0 || layer > 31) {
            Error(go, "unknown layer " + v.dump());
            return;
        }
        go->SetLayer(layer);
    }

    void AddComponents(GameObject* go, const json& node) {
        if (!node.contains("components")) return;
        if (!node["components"].is_array()) {
            Error(go, "\"components\" must be a list");
            return;
        }
        for (const json& entry : node["components"]) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                Error(go, "a component entry needs a \"type\"");
                continue;
            }
            std::string typeName = entry["type"].get<std::string>();
            const TypeInfo* type = TypeRegistry::Find(typeName);
            if (!type || !type->isComponent) {
                Error(go, "unknown component type '" + typeName + "'");
                continue;
            }
            Component* c = typeName == "Transform" ? go->transform() : go->AddComponent(*type);
            if (!c) continue;
            RegisterId(entry, c, go);
            if (entry.contains("enabled")) {
                auto* b = dynamic_cast<Behaviour*>(c);
                if (b && entry["enabled"].is_boolean())
                    b->SetEnabled(entry["enabled"].get<bool>());
                else
                    Error(go, typeName + ": \"enabled\" must be true or false on a behaviour");
            }
            if (entry.contains("fields")) fields_.push_back({Ref<Component>(c), &entry["fields"], Where(go)});
        }
    }

    void ApplyTransform(GameObject* go, const json& node) {
        if (!node.contains("transform")) return;
        const json& t = node["transform"];
        if (!t.is_object()) {
            Error(go, "\"transform\" must be an object");
            return;
        }
        Transform* tr = go->transform();
        auto read = [&](const char* key, FieldKind kind, void* out) {
            if (!t.contains(key)) return false;
            FieldCodec codec{};
            codec.kind = kind;
            std::string error;
            if (!ReadFieldValue(codec, out, t[key], nullptr, error)) {
                Error(go, std::string("transform.") + key + ": " + error);
                return false;
            }
            return true;
        };
        Vector3 p = tr->localPosition();
        if (read("position", FieldKind::Vector3, &p)) tr->SetLocalPosition(p);
        Quaternion q = tr->localRotation();
        if (read("rotation", FieldKind::Quaternion, &q)) tr->SetLocalRotation(q);
        Vector3 s = tr->localScale();
        if (read("scale", FieldKind::Vector3, &s)) tr->SetLocalScale(s);
    }

    void ApplyOverride(GameObject* root, const json& entry, const RefResolver& resolve) {
        if (!entry.is_object()) {
            Error(root, "an override must be an object");
            return;
        }
        std::string path = entry.value("path", std::string());
        Transform* t = path.empty() ? root->transform() : root->transform()->Find(path);
        if (!t) {
            Error(root, "override path '" + path + "' not found in the prefab");
            return;
        }
        GameObject* target = t->gameObject();
        if (entry.contains("active") && entry["active"].is_boolean())
            target->SetActive(entry["active"].get<bool>());
        if (!entry.contains("type")) return;
        std::string typeName = entry["type"].is_string() ? entry["type"].get<std::string>() : std::string();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        Component* c = type ? target->GetComponent(*type) : nullptr;
        if (!c) {
            Error(target, "override: no component '" + typeName + "'");
            return;
        }
        if (entry.contains("enabled") && entry["enabled"].is_boolean())
            if (auto* b = dynamic_cast<Behaviour*>(c)) b->SetEnabled(entry["enabled"].get<bool>());
        if (entry.contains("fields")) ApplyFields(c, c->type(), entry["fields"], resolve, Where(target));
    }

    Object* Resolve(const json& ref, const TypeInfo& target, std::string& error) {
        const json& idValue = ref["ref"];
        if (!idValue.is_number_integer()) {
            error = "\"ref\" must be an object id";
            return nullptr;
        }
        auto it = ids_.find(idValue.get<int64_t>());
        if (it == ids_.end()) {
            error = "no object with id " + idValue.dump();
            return nullptr;
        }
        Object* obj = it->second;
        if (ref.contains("component") && ref["component"].is_string()) {
            auto* go = dynamic_cast<GameObject*>(obj);
            const TypeInfo* type = TypeRegistry::Find(ref["component"].get<std::string>());
            obj = go && type ? go->GetComponent(*type) : nullptr;
            if (!obj) {
                error = "object " + idValue.dump() + " has no " + ref["component"].get<std::string>();
                return nullptr;
            }
        }
        if (&target == &TypeRegistry::Of<GameObject>()) {
            if (auto* c = dynamic_cast<Component*>(obj)) return c->gameObject();
            if (dynamic_cast<GameObject*>(obj)) return obj;
        }
        if (target.castFrom && target.castFrom(obj)) return obj;
        if (auto* go = dynamic_cast<GameObject*>(obj); go && target.castFrom) {
            for (Component* c : go->components())
                if (target.castFrom(c)) return c;
        }
        if (auto* c = dynamic_cast<Component*>(obj); c && target.castFrom) {
            for (Component* other : c->gameObject()->components())
                if (target.castFrom(other)) return other;
        }
        error = "object " + idValue.dump() + " is not a " + target.name;
        return nullptr;
    }

    std::string label_;
    bool asTemplate_;
    std::unordered_map<int64_t, Object*> ids_;
    std::vector<PendingFields> fields_;
    std::vector<PendingOverride> overrides_;
};

}  // namespace

json SceneLoader::ReadJsonFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Debug::LogError("Cannot open " + path);
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    json doc = json::parse(buffer.str(), nullptr, false, true);
    if (doc.is_discarded()) {
        // Parse again with exceptions only to get the position of the fault.
        try {
            json again = json::parse(buffer.str(), nullptr, true, true);
            (void)again;
        } catch (const json::parse_error& e) {
            Debug::LogError(path + ": not valid JSON: " + e.what());
        }
        return nullptr;
    }
    return doc;
}

std::vector<GameObject*> SceneLoader::LoadSceneJson(const json& doc, const std::string& label) {
    std::vector<GameObject*> roots;
    if (!doc.is_object()) {
        Debug::LogError(label + ": a scene file must hold a JSON object");
        return roots;
    }
    World& world = World::current();
    world.Suspend();
    Builder builder(label, false);
    if (doc.contains("objects")) {
        if (!doc["objects"].is_array()) {
            Debug::LogError(label + ": \"objects\" must be a list");
        } else {
            for (const json& node : doc["objects"])
                if (GameObject* go = builder.Build(node, nullptr)) roots.push_back(go);
        }
    }
    builder.ApplyPending();
    if (doc.contains("generators")) {
        for (const json& g : doc["generators"]) {
            std::string name = g.value("name", std::string());
            if (!SceneGenerators::Run(name, g.value("params", json::object()), roots))
                Debug::LogError(label + ": unknown scene generator '" + name + "'");
        }
    }
    world.Resume();
    std::vector<Ref<GameObject>> alive(roots.begin(), roots.end());
    for (auto& r : alive)
        if (r) world.Activate(r);
    return roots;
}

bool SceneLoader::LoadSceneFile(const std::string& path, std::vector<GameObject*>* roots) {
    json doc = ReadJsonFile(path);
    if (doc.is_null()) return false;
    auto built = LoadSceneJson(doc, path);
    if (roots) *roots = std::move(built);
    return true;
}

GameObject* SceneLoader::LoadPrefabJson(const json& doc, const std::string& label) {
    const json* rootNode = &doc;
    if (doc.is_object() && doc.contains("root")) rootNode = &doc["root"];
    Builder builder(label, true);
    World& world = World::current();
    world.Suspend();
    GameObject* root = builder.Build(*rootNode, nullptr);
    builder.ApplyPending();
    world.Resume();
    return root;
}

GameObject* SceneLoader::LoadPrefabFile(const std::string& path, const std::string& name) {
    std::ifstream probe(path);
    if (!probe) return nullptr;
    json doc = ReadJsonFile(path);
    if (doc.is_null()) return nullptr;
    GameObject* root = LoadPrefabJson(doc, path);
    if (root && root->name() == "GameObject") root->SetName(name);
    return root;
}
