#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "game/city/CityLayout.h"

class CityMaterials;
class GameObject;

// What the campaign and the cars stand on in the generated city: the mission start
// points (`missionienume`, four groups of five), the mission targets and their trigger
// volumes, the six player cars parked at home with their respawn points; then the
// traffic, pedestrians and population (CityTraffic, CityPopulation), and the night lamps. Objects that the
// scene file writes by hand (the player, the director, the day/night handler) are
// found among the roots and linked to what was generated here.
class CityContent {
  public:
    static constexpr int kMissionGroups = 4;   // gold truck, vaccine truck, prisoners' car, boss
    static constexpr int kPointsPerGroup = 5;  // children 1..5; child 0 is unused
    static constexpr const char* kCarNames[6] = {"buggy", "sedan", "suv", "classic", "hummer", "sport"};

    CityContent(const CityLayout& layout, CityMaterials& materials)
        : layout_(layout), materials_(materials) {}
    void Build(std::vector<GameObject*>& roots);

    // Where the player starts: in front of the home's door.
    Vector3 homeSpawn() const;
    // Sidewalk corner by crossing (kx, kz); mission points and spawners stand on these.
    Vector3 SidewalkCorner(int kx, int kz) const;

  private:
    struct Targets {
        GameObject* truck = nullptr;
        GameObject* flatbedgold = nullptr;
        GameObject* vanhostages = nullptr;
        GameObject* vip = nullptr;
        GameObject* airplane = nullptr;
        GameObject* airport = nullptr;
        std::vector<GameObject*> cars;
    };

    GameObject* BuildMissionPoints(GameObject* parent);
    void BuildTargets(GameObject* parent, Targets& t);
    void BuildPlayerCars(GameObject* parent, Targets& t);
    // Lamps round the home block that the day/night cycle lights at night.
    void BuildStreetLamps(GameObject* parent);
    GameObject* Vehicle(GameObject* parent, const std::string& name, const Vector3& at, const Color& color,
                        const Vector3& size);
    void MakeDrivable(GameObject* car);
    GameObject* Marker(GameObject* target, float above);
    GameObject* TriggerVolume(GameObject* parent, const std::string& name, const Vector3& at,
                              const Vector3& size);
    void Link(const std::vector<GameObject*>& roots, GameObject* missionPoints, const Targets& t,
              GameObject* sea);
    void LinkCarCamera(const std::vector<GameObject*>& roots, const Targets& t);

    const CityLayout& layout_;
    CityMaterials& materials_;
};
