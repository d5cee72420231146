#include "engine/scene/Resources.h"

#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Debug.h"
#include "engine/services/RunState.h"

namespace {
// What one run has loaded; the assets themselves belong to that run's world.
struct Cache {
    std::map<std::pair<const TypeInfo*, std::string>, Ref<Object>, std::less<>> assets;
    std::map<std::string, Ref<Object>, std::less<>> registered;
    std::map<std::pair<const TypeInfo*, std::string>, bool, std::less<>> missingReported;
    std::vector<std::pair<std::shared_ptr<ResourceRequest>, std::pair<const TypeInfo*, std::string>>> pending;
};
const RunSlot<Cache> runCache;

Cache& cache() {
    return *runCache;
}

// Loaders are registered when their libraries load, for the whole process.
std::vector<std::pair<const TypeInfo*, Resources::Loader>>& loaders() {
    static std::vector<std::pair<const TypeInfo*, Resources::Loader>> all;
    return all;
}

}  // namespace

std::string Resources::ContentPath(std::string_view relative) {
    Engine* e = Engine::current();
    std::string dir = e ? e->contentDir() : std::string("content");
    return dir + "/" + std::string(relative);
}

void Resources::RegisterLoader(const TypeInfo& type, Loader loader) {
    loaders().emplace_back(&type, std::move(loader));
}

void Resources::Register(std::string_view name, Object* asset) {
    cache().registered[std::string(name)] = Ref<Object>(asset);
}

void Resources::Clear() {
    auto& c = cache();
    c.assets.clear();
    c.registered.clear();
    c.missingReported.clear();
    c.pending.clear();
}

Object* Resources::Load(std::string_view nameView, const TypeInfo& type) {
    auto& c = cache();
    std::string name(nameView);
    if (auto it = c.registered.find(name); it != c.registered.end()) {
        Object* o = it->second.get();
        if (o && type.castFrom && type.castFrom(o)) return o;
    }
    auto key = std::make_pair(&type, name);
    if (auto it = c.assets.find(key); it != c.assets.end()) {
        if (Object* o = it->second.get()) return o;
    }
    Object* loaded = nullptr;
    if (&type == &TypeRegistry::Of<GameObject>()) {
        loaded = SceneLoader::LoadPrefabFile(ContentPath("prefabs/" + name + ".json"), name);
    } else {
        for (auto& [loaderType, loader] : loaders()) {
            if (!type.IsA(*loaderType) && loaderType != &type) continue;
            if (auto asset = loader(name)) {
                loaded = asset.get();
                World::current().AdoptAsset(std::move(asset));
                break;
            }
        }
    }
    if (loaded) {
        c.assets[key] = Ref<Object>(loaded);
        return loaded;
    }
    if (!c.missingReported[key]) {
        c.missingReported[key] = true;
        Debug::LogWarning("Resource not found: '" + name + "' (" + type.name + ")");
    }
    return nullptr;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view name, const TypeInfo& type) {
    auto request = std::make_shared<ResourceRequest>();
    request->progress = 0.5f;
    cache().pending.push_back({request, {&type, std::string(name)}});
    return request;
}

void Resources::Advance() {
    auto pending = std::move(cache().pending);
    cache().pending.clear();
    for (auto& [request, what] : pending) {
        request->asset = Ref<Object>(Load(what.second, *what.first));
        request->progress = 1.0f;
        request->isDone = true;
    }
}
