#pragma once

#include <map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/city/CityLayout.h"
#include "game/city/CityMeshBatch.h"

class CityMaterials;
class Material;
class GameObject;

// Builds the ground of the city scene from its layout: the road net with lanes and
// zebra crossings, the sidewalk blocks with their buildings, the parks, the quay and
// the sea, the airport apron and the player's home. Walkable ground sits under
// NavMeshWalkable objects; buildings are static obstacles. Registered as the scene
// generator "city"; CityContent then adds what stands and moves in it.
class CityGenerator {
  public:
    static constexpr const char* kName = "city";
    static constexpr const char* kScene = "sandbox";
    static constexpr float kCurbHeight = 0.15f;  // sidewalks stand above the road by this much

    CityGenerator(const CityLayout& layout, CityMaterials& materials)
        : layout_(layout), materials_(materials) {}

    // Appends the city's root object to `roots`.
    GameObject* Build(std::vector<GameObject*>& roots);
    // The registered entry: reads the parameters, builds the ground and the content.
    static void Generate(const nlohmann::json& params, std::vector<GameObject*>& roots);

  private:
    void BuildRoads(GameObject* city);
    void BuildBlock(const CityBlock& block, GameObject* parent, CityMeshBatch& sidewalks);
    void BuildBuildings(const CityBlock& block, GameObject* blockObj);
    void DrawDistricts(GameObject* parent);
    void BuildPark(const CityBlock& block, GameObject* blockObj);
    void BuildHome(const CityBlock& block, GameObject* blockObj);
    void BuildHarbour(GameObject* city);
    void BuildAirport(GameObject* city);
    // A walkable slab of `area` whose top is at `top`, drawn on its own or added to `shared`.
    GameObject* Ground(const std::string& name, GameObject* parent, const CityRect& area, float top,
                       Material* material, CityMeshBatch* shared = nullptr);

    const CityLayout& layout_;
    CityMaterials& materials_;
    // Facade meshes being gathered, per district (column, row) and style.
    std::map<std::pair<int, int>, std::vector<CityMeshBatch>> districts_;
};
