#pragma once

#include <string>

#include "engine/math/Color.h"

class CityMaterials;
class GameObject;

// The city's traffic car templates, one per lane tag, built as the traffic cars expect them: the root
// trigger, child 1 the simple body ("Impostor": its child 0 "CarBody" with the ordinary car's parts 0 to 3
// and five other vehicles as parts 4 to 8, its child 1 the night lights), child 2 the rolling wheels.
// The templates stay inactive: only their pooled copies ever drive.
class CityTrafficCars {
  public:
    explicit CityTrafficCars(CityMaterials& materials) : materials_(materials) {}
    GameObject* Build(GameObject* parent, const std::string& tag, const Color& paint, float x);

  private:
    GameObject* BuildBody(GameObject* impostor, const std::string& tag, const Color& paint);
    void BuildSpecials(GameObject* body, const Color& paint);
    void BuildWheels(GameObject* parent);
    void BuildNightLights(GameObject* impostor);

    CityMaterials& materials_;
};
