#include "game/city/CityContent.h"

#include <array>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/services/Debug.h"
#include "game/campaign/Missions.h"
#include "game/cars/PlayerCarBuild.h"
#include "game/cars/VCXCarCamera.h"
#include "game/cars/VCXCarCameraConfig.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/cars/VCXEnterExitCar.h"
#include "game/city/CityGenerator.h"
#include "game/city/CityMaterials.h"
#include "game/city/CityObjects.h"
#include "game/city/CityPedestrians.h"
#include "game/city/CityPeriphery.h"
#include "game/city/CityPopulation.h"
#include "game/city/CityTaxiRide.h"
#include "game/city/CityTraffic.h"
#include "game/framework/foundation/DayNightHandler.h"
#include "game/framework/foundation/NighLight.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/FPSPlayer.h"
#include "game/player/MovePlayerAndCamera.h"

namespace {

// The one car the player may drive from the start; the others are bought first.
constexpr int kFreeCar = 0;

constexpr float kCarSpacing = 6.0f;
constexpr float kCarsBeforeHome = 12.0f;
constexpr float kCarMass = 1200.0f;
constexpr float kWheelRadius = 0.38f;
constexpr float kWheelbaseShare = 0.32f;  // each axle this share of the length from the middle
// The car's children by index, as the car's components read them.
constexpr int kWheelsChild = 2;
constexpr int kBrakeLightsChild = 4;
constexpr int kIconChild = 9;
constexpr int kWheelCollidersChild = 11;
constexpr int kComChild = 12;
constexpr float kBrakeLampSide = 0.3f;  // in the lamp bar's own (scaled) units
constexpr float kBrakeLampRange = 4.0f;
constexpr int kLampsPerSide = 3;
constexpr float kLampHeight = 5.0f;
constexpr float kLampRange = 18.0f;
constexpr float kCarHitPoints = 300.0f;
constexpr float kMissionCarHitPoints = 400.0f;
constexpr int kTargetLayer = 13;
constexpr int kIgnoreRaycastLayer = 2;  // where shots and blasts find the campaign's targets
const Vector3 kTruckSize(2.6f, 2.8f, 7.0f);
constexpr float kMarkerHeight = 6.0f;
const Vector3 kAirportTrigger(60, 8, 60);

const Color kCarColors[6] = {
    {0.95f, 0.55f, 0.10f, 1},  // buggy: orange
    {0.15f, 0.35f, 0.80f, 1},  // sedan: blue
    {0.10f, 0.40f, 0.25f, 1},  // suv: dark green
    {0.92f, 0.86f, 0.68f, 1},  // classic: cream
    {0.42f, 0.45f, 0.25f, 1},  // hummer: olive
    {0.85f, 0.08f, 0.10f, 1},  // sport: red
};
const Vector3 kCarSizes[6] = {{1.8f, 1.2f, 3.4f}, {1.8f, 1.4f, 4.4f}, {2.0f, 1.8f, 4.7f},
                              {1.8f, 1.4f, 4.6f}, {2.2f, 1.9f, 4.8f}, {1.9f, 1.1f, 4.3f}};

PlayerCarBuild::Axles Axles(const Vector3& size) {
    PlayerCarBuild::Axles axles;
    axles.halfTrack = size.x * 0.5f;
    axles.halfWheelbase = size.z * kWheelbaseShare;
    axles.height = -size.y * 0.5f;
    axles.wheelRadius = kWheelRadius;
    return axles;
}

template <class T>
T* FindInRoots(const std::vector<GameObject*>& roots) {
    for (GameObject* r : roots)
        if (T* c = r->GetComponentInChildren<T>(true)) return c;
    return nullptr;
}

}  // namespace

Vector3 CityContent::SidewalkCorner(int kx, int kz) const {
    const float corner = layout_.params.roadWidth() * 0.5f + layout_.params.sidewalkWidth * 0.5f;
    return layout_.Crossing(kx, kz) + Vector3(corner, CityGenerator::kCurbHeight, corner);
}

// The house's front stands 22 m in from the block's back sidewalk; the player starts far
// enough before it that the third-person camera behind them stays outside the house.
constexpr float kSpawnFromBackSidewalk = 34.0f;
constexpr float kPlayerHalfHeight = 1.0f;  // from the player's feet to the middle that homeSpawn gives

Vector3 CityContent::homeSpawn() const {
    const CityRect& a = layout_.homeBlock->area;
    return Vector3(a.center().x, CityGenerator::kCurbHeight + 1.0f,
                   a.maxZ - layout_.params.sidewalkWidth - kSpawnFromBackSidewalk);
}

void CityContent::Build(std::vector<GameObject*>& roots) {
    GameObject* campaign = CityObjects::Make("Campaign", nullptr);
    roots.push_back(campaign);
    GameObject* points = BuildMissionPoints(campaign);
    Targets targets;
    BuildTargets(campaign, targets);
    BuildPlayerCars(campaign, targets);
    BuildStreetLamps(CityObjects::Make("Street Lamps", campaign));
    CityTraffic(layout_, materials_).Build(roots);
    CityTaxiRide(materials_).Build(roots);
    CityPedestrians(layout_, materials_).Build(roots);
    CityPopulation(layout_, materials_).Build(roots);
    GameObject* sea = nullptr;
    for (GameObject* r : roots)
        if (Transform* t = r->transform()->Find("Harbour/Sea")) sea = t->gameObject();
    Link(roots, points, targets, sea);
    CityPeriphery().Build(roots, homeSpawn());
}

GameObject* CityContent::BuildMissionPoints(GameObject* parent) {
    GameObject* root = CityObjects::Make("missionienume", parent);
    const int n = layout_.params.blocksPerSide;
    const char* groupNames[kMissionGroups] = {"Gold Truck Starts", "Vaccine Truck Starts",
                                              "Prisoners Car Starts", "Boss Starts"};
    for (int g = 0; g < kMissionGroups; ++g) {
        GameObject* group = CityObjects::Make(groupNames[g], root);
        CityObjects::Make("Unused", group);
        for (int k = 1; k <= kPointsPerGroup; ++k) {
            const uint32_t h = layout_.Mix(g, k, 5);
            const int kx = 1 + static_cast<int>(h % static_cast<uint32_t>(n - 1));
            const int kz = 1 + static_cast<int>((h >> 8) % static_cast<uint32_t>(n - 1));
            CityObjects::Make("Point " + std::to_string(k), group, SidewalkCorner(kx, kz));
        }
    }
    return root;
}

GameObject* CityContent::Vehicle(GameObject* parent, const std::string& name, const Vector3& at,
                                 const Color& color, const Vector3& size) {
    Material* paint = materials_.Solid("CityCar " + name, color);
    Material* dark = materials_.Solid("CityTyre", Color(0.08f, 0.08f, 0.08f, 1));
    GameObject* car = CityObjects::Make(name, parent, at + Vector3(0, size.y * 0.5f + 0.3f, 0));
    car->SetTag("Usable");
    auto* body = car->AddComponent<Rigidbody>();
    body->mass = kCarMass;
    // Parked cars wait until the activation zone round the player wakes them.
    body->isKinematic = true;
    // Children 0..6: the intact car; 0 is also where the ground probe starts.
    CityObjects::Block("Body", car, Vector3(0, -size.y * 0.15f, 0), Vector3(size.x, size.y * 0.55f, size.z),
                       paint, false);
    CityObjects::Block("Cabin", car, Vector3(0, size.y * 0.3f, -size.z * 0.08f),
                       Vector3(size.x * 0.9f, size.y * 0.4f, size.z * 0.5f),
                       materials_.Solid("CityCarGlass", Color(0.25f, 0.35f, 0.45f, 1)), false);
    GameObject* wheels = CityObjects::Make("Wheels", car);
    const PlayerCarBuild::Axles axles = Axles(size);
    const float wx = axles.halfTrack, wz = axles.halfWheelbase, wy = axles.height;
    const Vector3 wheelAt[4] = {{-wx, wy, wz}, {wx, wy, wz}, {-wx, wy, -wz}, {wx, wy, -wz}};
    for (int w = 0; w < 4; ++w)
        CityObjects::Block("Wheel " + std::to_string(w), wheels, wheelAt[w], Vector3(0.3f, 0.76f, 0.76f),
                           dark, false);
    GameObject* heads = CityObjects::Block("Head Lights", car, Vector3(0, -size.y * 0.1f, size.z * 0.5f),
                                           Vector3(size.x * 0.8f, 0.15f, 0.05f),
                                           materials_.Solid("CityLamp", Color(1.0f, 0.95f, 0.75f, 1)), false);
    (void)heads;
    CityObjects::Block("Brake Lights", car, Vector3(0, -size.y * 0.1f, -size.z * 0.5f),
                       Vector3(size.x * 0.8f, 0.15f, 0.05f),
                       materials_.Solid("CityRearLamp", Color(0.8f, 0.05f, 0.05f, 1)), false);
    CityObjects::Make("Interior", car);
    CityObjects::Make("Chassis", car);
    // 7 the wreck, 8 the smoke, 9 the minimap icon.
    CityObjects::Block("Wreck", car, Vector3(0, -size.y * 0.15f, 0), Vector3(size.x, size.y * 0.5f, size.z),
                       materials_.Solid("CityWreck", Color(0.12f, 0.10f, 0.09f, 1)), false)
        ->SetActive(false);
    CityObjects::Make("Smoke", car)->SetActive(false);
    CityObjects::Make("Minimap Icon", car);
    // 10 the collider that tells a car apart, never among the switchable parts.
    GameObject* model = CityObjects::Make("CarModel", car);
    model->SetTag("CarModel");
    CityObjects::AddBox(model, Vector3::zero, size);
    // 11 the wheel colliders, 12 the centre of mass, 13 the run-over trigger.
    PlayerCarBuild::AddWheels(CityObjects::Make("Wheel Colliders", car), Axles(size));
    CityObjects::Make("COM", car, Vector3(0, -size.y * 0.2f, 0));
    GameObject* runOver = CityObjects::Make("Run Over", car, Vector3(0, 0, size.z * 0.45f));
    CityObjects::AddBox(runOver, Vector3::zero, Vector3(size.x, size.y, 1.0f), true);
    return car;
}

// The parked car's driving model on its wheel colliders, turning the visible wheels, with its centre of
// mass and brake lamps; the same running gear as every player car.
void CityContent::MakeDrivable(GameObject* car) {
    Transform* root = car->transform();
    std::array<WheelCollider*, 4> colliders{};
    Transform* wheelColliders = root->GetChild(kWheelCollidersChild);
    for (int w = 0; w < 4; ++w)
        colliders[w] = wheelColliders->GetChild(w)->gameObject()->GetComponent<WheelCollider>();
    VCXCarControllerV2* model = PlayerCarBuild::AddModel(car, colliders);
    model->rigid = car->GetComponent<Rigidbody>();
    Transform* visible = root->GetChild(kWheelsChild);
    Ref<Transform>* visuals[4] = {&model->FrontLeftWheelTransform, &model->FrontRightWheelTransform,
                                  &model->RearLeftWheelTransform, &model->RearRightWheelTransform};
    for (int w = 0; w < 4; ++w) *visuals[w] = visible->GetChild(w);
    model->COM = root->GetChild(kComChild);
    GameObject* lamps = root->GetChild(kBrakeLightsChild)->gameObject();
    for (float side : {-kBrakeLampSide, kBrakeLampSide}) {
        GameObject* go = CityObjects::Make("Brake Lamp", lamps, Vector3(side, 0, 0));
        auto* lamp = go->AddComponent<Light>();
        lamp->type = LightType::Point;
        lamp->range = kBrakeLampRange;
        lamp->intensity = 0.0f;
        lamp->color = Color(1, 0, 0, 1);
        model->brakeLights.push_back(lamp);
    }
    // Parked player cars never leave on their own: the activation zone round the player is not
    // in the city, so they stay awake where they were parked.
    if (auto* enter = car->GetComponent<VCXEnterExitCar>()) enter->activated = true;
}

GameObject* CityContent::TriggerVolume(GameObject* parent, const std::string& name, const Vector3& at,
                                       const Vector3& size) {
    GameObject* go = CityObjects::Make(name, parent, at);
    CityObjects::AddBox(go, Vector3(0, size.y * 0.5f, 0), size, true);
    return go;
}

void CityContent::BuildTargets(GameObject* parent, Targets& t) {
    const CityRect& q = layout_.quay;
    const CityRect& apron = layout_.apron;
    const float quayZ = q.maxZ - 16.0f;
    // The vaccine truck waits hidden until a mission sends its group to a start point. It is one solid
    // body on the character layer, where shots and blasts look for the campaign's targets.
    t.truck = CityObjects::Make("truck", parent);
    GameObject* truck = CityObjects::Make("Vaccine Truck", t.truck, Vector3(0, kTruckSize.y * 0.5f, 0));
    truck->SetLayer(kTargetLayer);
    CityObjects::AddBox(truck, Vector3::zero, kTruckSize);
    truck->AddComponent<Rigidbody>()->isKinematic = true;
    CityObjects::Block("Box", truck, Vector3(0, 0.2f, -0.8f),
                       Vector3(kTruckSize.x, kTruckSize.y * 0.85f, 5.2f),
                       materials_.Solid("CityVaccineTruck", Color(0.92f, 0.92f, 0.95f, 1)), false);
    CityObjects::Block("Cab", truck, Vector3(0, -0.2f, 2.7f),
                       Vector3(kTruckSize.x, kTruckSize.y * 0.6f, 1.6f),
                       materials_.Solid("CityVaccineCab", Color(0.20f, 0.45f, 0.25f, 1)), false);
    auto* blast = truck->AddComponent<ExplosiveObject>();
    blast->truckobjective = true;
    blast->lifebarobj = true;
    GameObject* bar = CityObjects::Make("Life Bar", truck, Vector3(0, 2.5f, 0));
    bar->SetActive(false);
    blast->lifebar = bar;
    blast->objred = Marker(truck, kTruckSize.y * 0.5f);
    // It waits on the quay until the first truck mission sends it to a start point.
    t.truck->transform()->SetPosition(Vector3(q.minX + 40.0f, 0, q.maxZ - 16.0f));
    const Vector3 hiding(q.maxX - 120.0f, 0, q.minZ + 40.0f);
    const Vector3 extraction(apron.center().x, 0, apron.minZ + 60.0f);
    GameObject* goldPoint = TriggerVolume(parent, "enterfinalgold", hiding, Vector3(12, 4, 12));
    GameObject* rescuePoint = TriggerVolume(parent, "enterfinalrescue", extraction, Vector3(14, 4, 14));
    goldPoint->AddComponent<ExplosiveObject>()->enterfinalgold = true;
    rescuePoint->AddComponent<ExplosiveObject>()->enterfinalrescue = true;
    for (GameObject* point : {goldPoint, rescuePoint}) {
        point->SetLayer(kIgnoreRaycastLayer);
        CityObjects::Block("Beacon", point, Vector3(0, kMarkerHeight, 0),
                           Vector3(1.0f, kMarkerHeight * 2, 1.0f),
                           materials_.Solid("CityDropPoint", Color(0.2f, 0.9f, 0.3f, 1)), false);
    }

    t.flatbedgold = Vehicle(parent, "flatbedgold", Vector3(q.minX + 90.0f, 0, quayZ),
                            Color(0.85f, 0.70f, 0.15f, 1), Vector3(2.4f, 2.4f, 6.0f));
    t.vanhostages = Vehicle(parent, "vanhostages", Vector3(q.minX + 110.0f, 0, quayZ),
                            Color(0.30f, 0.30f, 0.32f, 1), Vector3(2.1f, 2.2f, 5.2f));
    for (auto [car, point, gold] :
         {std::tuple{t.flatbedgold, goldPoint, true}, std::tuple{t.vanhostages, rescuePoint, false}}) {
        auto* enter = car->AddComponent<VCXEnterExitCar>();
        enter->flatbedgold = gold;
        enter->vanhostages = !gold;
        enter->extraction = point->transform();
        enter->itemobjective = CityObjects::Make("Objective Marker", car, Vector3(0, 4.0f, 0));
        MakeDrivable(car);
        car->AddComponent<VCXCarCameraConfig>();
        auto* blast = car->AddComponent<ExplosiveObject>();
        blast->detonatecar = true;
        blast->flatbedgold = gold;
        blast->vanhostages = !gold;
        blast->initialhitpoints = kMissionCarHitPoints;
    }

    // The VIP waits in the first park; child 0 is the animated body, its child 1 the dead look.
    const CityBlock* park = layout_.homeBlock;
    for (const CityBlock& b : layout_.blocks)
        if (b.kind == CityBlockKind::Park) {
            park = &b;
            break;
        }
    t.vip = CityObjects::Make("vip", parent, SidewalkCorner(park->i, park->j) + Vector3(0, 1.0f, 0));
    GameObject* body = CityObjects::Make("VIP Body", t.vip);
    body->AddComponent<Animator>();
    CityObjects::Block("Suit", body, Vector3(0, 0.1f, 0), Vector3(0.55f, 1.6f, 0.35f),
                       materials_.Solid("CityVipSuit", Color(0.05f, 0.05f, 0.08f, 1)), false);
    CityObjects::Block("Dead", body, Vector3(0, -0.85f, 0), Vector3(0.55f, 0.3f, 1.6f),
                       materials_.Solid("CityVipSuit", Color(0.05f, 0.05f, 0.08f, 1)), false)
        ->SetActive(false);
    CityObjects::Block("Head", body, Vector3(0, 1.1f, 0), Vector3(0.3f, 0.32f, 0.3f),
                       materials_.Solid("CitySkin", Color(0.90f, 0.72f, 0.58f, 1)), false);
    t.vip->SetLayer(kTargetLayer);
    CityObjects::AddBox(t.vip, Vector3(0, 0.3f, 0), Vector3(0.7f, 2.0f, 0.6f));
    auto* vipBlast = t.vip->AddComponent<ExplosiveObject>();
    vipBlast->vip = true;
    vipBlast->objred = Marker(t.vip, 1.5f);

    // The airplane on the apron: the parent flies the clip, child 0 is the body, child 0/0 its fire.
    t.airplane = CityObjects::Make("Airplane", parent, Vector3(apron.center().x, 0, apron.center().z));
    t.airplane->AddComponent<Animation>();
    GameObject* plane =
        CityObjects::Block("Plane Body", t.airplane, Vector3(0, 2.5f, 0), Vector3(4.0f, 4.0f, 36.0f),
                           materials_.Solid("CityPlane", Color(0.92f, 0.93f, 0.96f, 1)), true);
    plane->AddComponent<Rigidbody>()->isKinematic = true;
    CityObjects::Make("Fire", plane)->SetActive(false);
    CityObjects::Block("Wings", t.airplane, Vector3(0, 2.5f, 2.0f), Vector3(34.0f, 0.6f, 6.0f),
                       materials_.Solid("CityPlaneWing", Color(0.70f, 0.72f, 0.78f, 1)), true);
    t.airplane->AddComponent<ExplosiveObject>()->airplane = true;
    // The airport's runway lights show while the player is on the apron (the director's trigger volume).
    t.airport = CityObjects::Make("airport", parent, Vector3(apron.center().x, 0, apron.center().z));
    for (int i = -3; i <= 3; ++i)
        for (float side : {-12.0f, 12.0f})
            CityObjects::Block("Runway Light", t.airport, Vector3(side, 0.3f, 20.0f * static_cast<float>(i)),
                               Vector3(0.6f, 0.6f, 0.6f),
                               materials_.Solid("CityLamp", Color(1.0f, 0.95f, 0.75f, 1)), false);
}

// A tall red column over a target, seen from afar; the distance loop scales its first child.
GameObject* CityContent::Marker(GameObject* target, float above) {
    GameObject* marker = CityObjects::Make("objred", target, Vector3(0, above + kMarkerHeight * 0.5f, 0));
    CityObjects::Block("Marker", marker, Vector3::zero, Vector3(0.5f, kMarkerHeight, 0.5f),
                       materials_.Solid("CityTargetMarker", Color(0.95f, 0.1f, 0.1f, 1)), false);
    return marker;
}

void CityContent::BuildPlayerCars(GameObject* parent, Targets& t) {
    // In a row a few steps in front of the player, facing the house.
    const float z = homeSpawn().z - kCarsBeforeHome;
    const float x0 = homeSpawn().x - kCarSpacing * 2.5f;
    GameObject* respawns = CityObjects::Make("Car Respawns", parent);
    for (int i = 0; i < 6; ++i) {
        const Vector3 at(x0 + kCarSpacing * static_cast<float>(i), CityGenerator::kCurbHeight, z);
        GameObject* car = Vehicle(parent, kCarNames[i], at, kCarColors[i], kCarSizes[i]);
        auto* enter = car->AddComponent<VCXEnterExitCar>();
        enter->iconcar = car->transform()->GetChild(kIconChild)->gameObject();
        MakeDrivable(car);
        auto* config = car->AddComponent<VCXCarCameraConfig>();
        config->buggy = i == 0;
        config->sedan = i == 1;
        config->suv = i == 2;
        config->classic = i == 3;
        config->hummer = i == 4;
        config->sport = i == 5;
        // Every car but the buggy is bought before it is driven: looking at it offers the car shop.
        config->lockcar = i != kFreeCar;
        config->buggylock = i == 0;
        config->sedanlock = i == 1;
        config->suvlock = i == 2;
        config->classiclock = i == 3;
        config->hummerlock = i == 4;
        config->sportlock = i == 5;
        auto* blast = car->AddComponent<ExplosiveObject>();
        blast->detonatecar = true;
        blast->initialhitpoints = kCarHitPoints;
        // The car comes back where it was parked, standing on its wheels.
        blast->respawn =
            CityObjects::Make(std::string(kCarNames[i]) + " respawn", respawns, car->transform()->position())
                ->transform();
        t.cars.push_back(car);
    }
}

void CityContent::BuildStreetLamps(GameObject* parent) {
    const CityRect& a = layout_.homeBlock->area;
    const float inset = 0.6f;  // on the sidewalk, by the curb
    Material* pole = materials_.Solid("CityPole", Color(0.25f, 0.27f, 0.28f, 1));
    Material* bulb = materials_.Solid("CityBulb", Color(1.0f, 0.9f, 0.6f, 1));
    std::vector<Vector3> spots;
    for (int i = 0; i < kLampsPerSide; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / kLampsPerSide;
        const float x = a.minX + t * a.width(), z = a.minZ + t * a.depth();
        spots.insert(spots.end(), {Vector3(x, 0, a.minZ + inset), Vector3(x, 0, a.maxZ - inset),
                                   Vector3(a.minX + inset, 0, z), Vector3(a.maxX - inset, 0, z)});
    }
    for (size_t i = 0; i < spots.size(); ++i) {
        const std::string name = "Lamp " + std::to_string(i + 1);
        CityObjects::Block(name, parent,
                           spots[i] + Vector3(0, CityGenerator::kCurbHeight + kLampHeight * 0.5f, 0),
                           Vector3(0.2f, kLampHeight, 0.2f), pole, true);
        // The glow stands beside the post in the hierarchy so that it does not take the post's scale.
        GameObject* glow = CityObjects::Make(
            name + " Glow", parent, spots[i] + Vector3(0, CityGenerator::kCurbHeight + kLampHeight, 0));
        glow->transform()->SetLocalScale(Vector3(0.6f, 0.3f, 0.6f));
        CityObjects::Draw(glow, Mesh::Primitive(PrimitiveType::Sphere), bulb);
        GameObject* lightObj = CityObjects::Make(name + " Light", glow, Vector3(0, -1.0f, 0));
        auto* light = lightObj->AddComponent<Light>();
        light->type = LightType::Point;
        light->range = kLampRange;
        light->intensity = 1.6f;
        light->color = Color(1.0f, 0.85f, 0.55f, 1);
        glow->AddComponent<NighLight>()->linkedLight = light;
    }
}

void CityContent::Link(const std::vector<GameObject*>& roots, GameObject* missionPoints, const Targets& t,
                       GameObject* sea) {
    FPSPlayer* player = FindInRoots<FPSPlayer>(roots);
    if (player) {
        player->missionienume = missionPoints;
        player->transform()->SetPosition(homeSpawn());
        // The campaign's way home: the player's feet stand there.
        if (player->moveplayer && !player->moveplayer->movePos.empty() && player->moveplayer->movePos[0])
            player->moveplayer->movePos[0]->SetPosition(homeSpawn() - Vector3::up * kPlayerHalfHeight);
    } else {
        Debug::LogWarning(
            "City: no FPSPlayer in the scene; the player's home and mission points stay unlinked");
    }
    if (Missions* m = FindInRoots<Missions>(roots)) {
        m->truck = t.truck;
        m->flatbedgold = t.flatbedgold;
        m->vanhostages = t.vanhostages;
        m->vip = t.vip;
        m->airport = t.airport;
        // The director's own trigger volume covers the apron: the airport shows while the player is there.
        GameObject* director = m->gameObject();
        director->transform()->SetPosition(t.airport->transform()->position());
        CityObjects::AddBox(director, Vector3(0, kAirportTrigger.y * 0.5f, 0), kAirportTrigger, true);
        Ref<ExplosiveObject>* cars[6] = {&m->buggy, &m->sedan, &m->suv, &m->classic, &m->hummer, &m->sport};
        for (size_t i = 0; i < 6; ++i) *cars[i] = t.cars[i]->GetComponent<ExplosiveObject>();
        if (player) player->missionobj = m->gameObject();
    } else {
        Debug::LogWarning("City: no Missions in the scene; the mission targets stay unlinked");
    }
    if (DayNightHandler* cycle = FindInRoots<DayNightHandler>(roots); cycle && sea) cycle->sea = sea;
    LinkCarCamera(roots, t);
}

// Every drivable car hands the scene's one chase camera to the player who gets in.
void CityContent::LinkCarCamera(const std::vector<GameObject*>& roots, const Targets& t) {
    VCXCarCamera* chase = FindInRoots<VCXCarCamera>(roots);
    if (!chase) {
        Debug::LogWarning("City: no VCXCarCamera in the scene; the cars are driven without a chase camera");
        return;
    }
    std::vector<GameObject*> drivable = t.cars;
    drivable.push_back(t.flatbedgold);
    drivable.push_back(t.vanhostages);
    for (GameObject* car : drivable)
        if (auto* enter = car->GetComponent<VCXEnterExitCar>()) enter->carCamera = chase->gameObject();
}
