#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

// A loaded scene. Objects kept with DontDestroyOnLoad live in a scene of their own.
struct Scene {
    int handle = -1;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool isLoaded = false;
    // The scene file's "settings" object (fog, ambient light, skybox, gravity, …); null when it has none.
    std::shared_ptr<const nlohmann::json> settingsFile;

    bool IsValid() const { return handle >= 0; }
    bool operator==(const Scene& o) const { return handle == o.handle; }
    // One section of the settings ("physics", "navigation", "render", …); a null value when absent.
    const nlohmann::json& settings(std::string_view section) const;
};
