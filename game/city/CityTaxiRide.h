#pragma once

#include <vector>

class CityMaterials;
class GameObject;

// Makes the city's taxis rideable by the first-person player: each taxi's simple body gets the ride detector
// with its reach sphere, and its car body the layout the ride addresses by child index (the walls that would
// push a seated player out as children 1 to 4, the sign shown while the taxi is free as child 5, the lit sign
// and the cab as children 6 and 7, the seat as child 8). Taxis never take the other traffic cars' looks, so
// those look parts move under the cab and leave their places to the ride's.
class CityTaxiRide {
  public:
    explicit CityTaxiRide(CityMaterials& materials) : materials_(materials) {}
    // Every taxi under `roots`, templates and copies alike.
    void Build(const std::vector<GameObject*>& roots);
    void Equip(GameObject* taxi);

  private:
    void RebuildBody(GameObject* body);
    void AddWalls(GameObject* body);
    void AddRideParts(GameObject* body);

    CityMaterials& materials_;
};
