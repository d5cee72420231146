#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class GameObject;

// Builds objects from scene and prefab files.
//
// A file holds {"objects": [ … ]} (scenes) or {"root": { … }} (prefabs). An object:
//   {"id": 3, "name": "Crate", "tag": "Usable", "layer": 10 | "Water", "active": true,
//    "transform": {"position": [x,y,z], "rotation": [ex,ey,ez] | [x,y,z,w], "scale": [x,y,z]},
//    "components": [{"type": "BoxCollider", "id": 4, "enabled": true, "fields": {"size": [1,1,1]}}],
//    "children": [ … ]}
// or a prefab instance:
//   {"prefab": "Zombie", "id": 9, "name": …, "transform": …, "active": …,
//    "overrides": [{"path": "Body/Head", "type": "AI", "fields": { … }}],
//    "components": [ … added components … ]}
// Field values referring to objects are {"ref": id} (optionally with "component": "Type"),
// asset names as strings, or null. Every problem is reported through ContentReader: one error
// naming the file, the object and the field, which keeps its default; the rest of the file loads.
class SceneLoader {
  public:
    // Creates the file's objects in the current scene and brings the active ones to life.
    // Returns the roots in file order. Errors are logged naming file, object and field.
    static std::vector<GameObject*> LoadSceneJson(const nlohmann::json& doc, const std::string& label);
    // False, after one error and with nothing created, when the file cannot be read, is not
    // JSON or does not hold an object.
    static bool LoadSceneFile(const std::string& path, std::vector<GameObject*>* roots = nullptr);
    // Reads a scene file: nullopt, with the reason in `error`, when it cannot be read, is not
    // JSON or does not hold an object.
    static std::optional<nlohmann::json> ReadSceneFile(const std::string& path, std::string& error);
    // Builds an inactive template from a prefab file (null with an error when unreadable).
    static GameObject* LoadPrefabFile(const std::string& path, const std::string& name);
    static GameObject* LoadPrefabJson(const nlohmann::json& doc, const std::string& label);
    // Parses a file; on failure logs the reason and returns null json (which a file holding
    // `null` gives too: ContentReader::ReadFile tells them apart).
    static nlohmann::json ReadJsonFile(const std::string& path);
};
