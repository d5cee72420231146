#include "game/city/CityTaxiRide.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/city/CityMaterials.h"
#include "game/city/CityObjects.h"
#include "game/city/traffic/CarTrafficVehicle.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/vehicles/VehicleDetector.h"

namespace {

// The taxi's car body faces -z round z = 0.6, as every traffic car's (CityTrafficCars).
constexpr float kBodyMiddle = 0.6f;
constexpr float kReach = 5.0f;  // the player walking this close gets in
constexpr int kLookParts = 4;   // the ordinary car's own children 0 to 3 stay
constexpr int kSeatChildLayer = 13;
const char* const kTaxiTag = "taxi";

struct Wall {
    int part;
    Vector3 center;
    Vector3 size;
};
// Four walls round the cab, on children 1 to 4, instead of the body's one solid box.
const Wall kWalls[] = {
    {1, Vector3(0, 0.9f, kBodyMiddle - 2.05f), Vector3(1.9f, 1.4f, 0.2f)},
    {2, Vector3(0, 0.9f, kBodyMiddle + 2.05f), Vector3(1.9f, 1.4f, 0.2f)},
    {3, Vector3(-0.9f, 0.9f, kBodyMiddle), Vector3(0.1f, 1.4f, 4.3f)},
    {4, Vector3(0.9f, 0.9f, kBodyMiddle), Vector3(0.1f, 1.4f, 4.3f)},
};

}  // namespace

void CityTaxiRide::Build(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> taxis;
    for (GameObject* root : roots)
        foundation::BasicFunctions::ForEachInHierarchy(root->transform(), [&](Transform* t) {
            GameObject* go = t->gameObject();
            if (go->CompareTag(kTaxiTag) && go->GetComponent<CarTrafficVehicle>()) taxis.push_back(go);
            return true;
        });
    for (GameObject* taxi : taxis) Equip(taxi);
}

void CityTaxiRide::Equip(GameObject* taxi) {
    Transform* impostor = taxi->transform()->Find("Impostor");
    if (!impostor || impostor->gameObject()->GetComponent<VehicleDetector>()) return;
    if (impostor->childCount() > 0) RebuildBody(impostor->GetChild(0)->gameObject());
    auto* reach = impostor->gameObject()->AddComponent<SphereCollider>();
    reach->isTrigger = true;
    reach->radius = kReach;
    impostor->gameObject()->AddComponent<VehicleDetector>();
}

void CityTaxiRide::RebuildBody(GameObject* body) {
    Transform* t = body->transform();
    // The other cars' looks, which a taxi never takes, wait hidden under the cab: the ride needs their
    // places.
    Transform* cabin = t->GetChild(0);
    while (t->childCount() > kLookParts) t->GetChild(kLookParts)->SetParent(cabin, true);
    // The one box would hold a seated player inside a solid: the walls take its place.
    if (auto* solid = body->GetComponent<BoxCollider>()) solid->SetEnabled(false);
    CityObjects::Make("Right Wall", body);
    AddWalls(body);
    AddRideParts(body);
}

void CityTaxiRide::AddWalls(GameObject* body) {
    for (const Wall& w : kWalls)
        CityObjects::AddBox(body->transform()->GetChild(w.part)->gameObject(), w.center, w.size);
}

void CityTaxiRide::AddRideParts(GameObject* body) {
    Material* free = materials_.Solid("CityTaxiFree", Color(0.2f, 0.9f, 0.3f, 1));
    Material* hired = materials_.Solid("CityTaxiHired", Color(0.9f, 0.15f, 0.1f, 1));
    Material* cab = materials_.Solid("CityTaxiCab", Color(0.2f, 0.18f, 0.15f, 1));
    CityObjects::Block("For Hire Light", body, Vector3(0, 1.95f, kBodyMiddle + 0.3f),
                       Vector3(0.5f, 0.15f, 0.2f), free, false);
    CityObjects::Block("Hired Light", body, Vector3(0, 1.95f, kBodyMiddle + 0.3f), Vector3(0.5f, 0.15f, 0.2f),
                       hired, false)
        ->SetActive(false);
    // Shown while the shell is hidden, so the passenger sits in a cab and not in the open street.
    GameObject* interior = CityObjects::Make("Cab", body);
    CityObjects::Block("Floor", interior, Vector3(0, 0.3f, kBodyMiddle), Vector3(1.8f, 0.1f, 4.2f), cab,
                       false);
    CityObjects::Block("Dashboard", interior, Vector3(0, 0.8f, kBodyMiddle - 1.2f), Vector3(1.7f, 0.4f, 0.3f),
                       cab, false);
    interior->SetActive(false);
    GameObject* seat = CityObjects::Make("Seat", body, Vector3(0.4f, 1.2f, kBodyMiddle + 0.3f));
    CityObjects::Block("Seat Cushion", seat, Vector3(0, -0.7f, 0), Vector3(0.6f, 0.15f, 0.6f), cab, false)
        ->SetLayer(kSeatChildLayer);
}
