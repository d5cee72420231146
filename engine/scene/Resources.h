#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"

class Object;

// A load that finishes on a later frame, for loading bars.
struct ResourceRequest {
    bool isDone = false;
    float progress = 0.0f;
    Ref<Object> asset;
};

// Named assets from the content folder: prefab templates, clips, textures, materials.
// Each asset type has a loader; loaded assets are cached by type and name.
class Resources {
  public:
    using Loader = std::function<std::unique_ptr<Object>(const std::string& name)>;

    template <class T>
    static T* Load(std::string_view name) {
        return dynamic_cast<T*>(Load(name, TypeRegistry::Of<T>()));
    }
    static Object* Load(std::string_view name, const TypeInfo& type);
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view name) {
        return LoadAsync(name, TypeRegistry::Of<T>());
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view name, const TypeInfo& type);

    // Loaders are per type; a loader for a base type also serves its subclasses.
    static void RegisterLoader(const TypeInfo& type, Loader loader);
    // Makes an object built in code loadable by name (the engine keeps owning it).
    static void Register(std::string_view name, Object* asset);
    // Forgets every cached asset (they belong to the engine that loaded them).
    static void Clear();
    // Completes pending asynchronous loads; called once a frame.
    static void Advance();
    // Full path of `relative` inside the content folder.
    static std::string ContentPath(std::string_view relative);
};
