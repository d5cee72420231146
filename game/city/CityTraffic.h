#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/city/CityLayout.h"

class CityMaterials;
class GameObject;
class GenericTrafficVehicle;

// What drives along the streets: traffic lanes as rings of points on the road lanes
// (a lane goes out on one side of a road and comes back on the other), traffic
// lights at the inner crossings, the traffic car templates and the traffic handler.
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

    const CityLayout& layout_;
    CityMaterials& materials_;
};
