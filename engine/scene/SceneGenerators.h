#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class GameObject;

// Code that builds large regular layouts (a city grid) for a scene that names it.
class SceneGenerators {
  public:
    using Generator = std::function<void(const nlohmann::json& params, std::vector<GameObject*>& roots)>;
    static bool Register(std::string name, Generator generator);
    // False when no generator has that name.
    static bool Run(std::string_view name, const nlohmann::json& params, std::vector<GameObject*>& roots);
};
