#include "engine/scene/Resources.h"

#include <algorithm>
#include <map>
#include <set>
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
    // Asked for and not found: each is warned about once and not looked for again.
    std::set<std::pair<const TypeInfo*, std::string>, std::less<>> missing;
    // Being loaded now: a prefab that contains itself would otherwise load forever.
    std::set<std::pair<const TypeInfo*, std::string>, std::less<>> loading;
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

// Far longer than any real name, far shorter than the system's limit on a file name.
constexpr size_t kLongestAssetName = 128;

// Asset names become paths inside content/: plain names, or folders below it, nothing that
// climbs out ("..", an absolute path, a backslash) or hides a control character.
bool IsAssetName(std::string_view name) {
    if (name.empty() || name.size() > kLongestAssetName || name.front() == '/' || name.back() == '/')
        return false;
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return c == '\\' || static_cast<unsigned char>(c) < ' '; }))
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = std::min(name.find('/', start), name.size());
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

Object* LoadFromContent(const std::string& name, const TypeInfo& type) {
    if (&type == &TypeRegistry::Of<GameObject>())
        return SceneLoader::LoadPrefabFile(Resources::ContentPath("prefabs/" + name + ".json"), name);
    for (auto& [loaderType, loader] : loaders()) {
        if (!type.IsA(*loaderType) && loaderType != &type) continue;
        if (auto asset = loader(name)) {
            Object* loaded = asset.get();
            World::current().AdoptAsset(std::move(asset));
            return loaded;
        }
    }
    return nullptr;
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
    c.missing.clear();
    c.loading.clear();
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
    if (c.missing.count(key)) return nullptr;
    if (!c.loading.insert(key).second) {
        Debug::LogError("Resource '" + name + "' (" + type.name +
                        ") contains itself; the inner copy is left out");
        return nullptr;
    }
    Object* loaded = IsAssetName(name) ? LoadFromContent(name, type) : nullptr;
    c.loading.erase(key);
    if (loaded) {
        c.assets[key] = Ref<Object>(loaded);
        return loaded;
    }
    c.missing.insert(key);
    Debug::LogWarning("Resource not found: '" + name + "' (" + type.name + ")" +
                      (IsAssetName(name) ? "" : ": not an asset name inside the content folder") +
                      "; a placeholder stands in where it is used");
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
