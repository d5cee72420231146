#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/city/CityLayout.h"

class CityMaterials;
class GameObject;
class GenericTrafficVehicle;

// What moves along the streets: traffic lanes as rings of points on the road lanes
// (a lane goes out on one side of a road and comes back on the other), traffic
// lights at the inner crossings, pedestrian paths round every block's sidewalk with
// their trigger points linked both ways, the traffic car and pedestrian templates,
// and the two handlers.
class CityTraffic {
  public:
    static constexpr const char* kTaxiTag = "taxipath";

    CityTraffic(const CityLayout& layout, CityMaterials& materials)
        : layout_(layout), materials_(materials) {}
    void Build(std::vector<GameObject*>& roots);

  private:
    void BuildLane(GameObject* parent, int road, bool alongZ,
                   const std::vector<Ref<GenericTrafficVehicle>>& templates);
    void BuildLights(GameObject* parent);
    void BuildFootpath(GameObject* parent, const CityBlock& block);
    GameObject* BuildPedestrian(GameObject* parent, int index, const Color& color);

    const CityLayout& layout_;
    CityMaterials& materials_;
};
