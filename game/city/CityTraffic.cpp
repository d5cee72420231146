#include "game/city/CityTraffic.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/city/CityGenerator.h"
#include "game/city/CityMaterials.h"
#include "game/city/CityMeshBatch.h"
#include "game/city/CityObjects.h"
#include "game/city/pedestrians/IndividualHandlerExtended.h"
#include "game/city/pedestrians/IndividualPath.h"
#include "game/city/pedestrians/IndividualPathPoint.h"
#include "game/city/pedestrians/PedestrianIndividual.h"
#include "game/city/traffic/CarTrafficVehicle.h"
#include "game/city/traffic/ComplexTrafficLight.h"
#include "game/city/traffic/ComplexTrafficLightsGroup.h"
#include "game/city/traffic/GenericTrafficVehicleImpostor.h"
#include "game/city/traffic/TrafficVehicleHandler.h"
#include "game/city/traffic/TrafficVehiclePath.h"
#include "game/city/traffic/TrafficVehiclePathPoint.h"
#include "game/city/traffic/delaytraffic.h"

namespace {

constexpr float kStopBack = 3.0f;     // lane points stand this far back from a crossing
constexpr float kPointHeight = 0.5f;  // above the road
constexpr int kTaxiRoadEvery = 3;     // lane 0 of every third road is a taxi lane
constexpr float kFootpathTrigger = 2.0f;
constexpr int kPedestrianTemplates = 4;

Vector3 LanePosition(bool alongZ, float roadCenter, float offset, float along) {
    return alongZ ? Vector3(roadCenter + offset, kPointHeight, along)
                  : Vector3(along, kPointHeight, roadCenter + offset);
}

}  // namespace

void CityTraffic::Build(std::vector<GameObject*>& roots) {
    GameObject* traffic = CityObjects::Make("Traffic", nullptr);
    roots.push_back(traffic);
    traffic->AddComponent<TrafficVehicleHandler>();
    GameObject* lanes = CityObjects::Make("Traffic Lanes", traffic);
    const int roads = static_cast<int>(layout_.roadLines.size());
    for (int k = 0; k < roads; ++k)
        for (bool alongZ : {true, false})
            for (int lane = 0; lane < layout_.params.lanesPerDirection; ++lane)
                BuildLane(lanes, k, alongZ, lane);
    BuildLights(CityObjects::Make("Traffic Lights", traffic));

    GameObject* container =
        CityObjects::Make("TRAFFIC_VEHICLES_CONTAINER", traffic,
                          Vector3(layout_.apron.minX + 40.0f, 0, layout_.apron.minZ + 20.0f));
    BuildTrafficCar(container, "taxi", Color(0.95f, 0.78f, 0.10f, 1), 0.0f);
    BuildTrafficCar(container, "path1", Color(0.55f, 0.58f, 0.62f, 1), 6.0f);
    BuildTrafficCar(container, "path2", Color(0.20f, 0.25f, 0.45f, 1), 12.0f);
    BuildTrafficCar(container, "path4", Color(0.85f, 0.85f, 0.82f, 1), 18.0f);
    BuildTrafficCar(container, "pathinterior", Color(0.35f, 0.15f, 0.12f, 1), 24.0f);

    GameObject* pedestrians = CityObjects::Make("Pedestrians", nullptr);
    roots.push_back(pedestrians);
    pedestrians->AddComponent<IndividualHandlerExtended>();
    GameObject* templates =
        CityObjects::Make("Pedestrian Templates", pedestrians,
                          Vector3(layout_.apron.minX + 40.0f, 0, layout_.apron.minZ + 40.0f));
    const Color shirts[kPedestrianTemplates] = {{0.85f, 0.45f, 0.70f, 1},
                                                {0.95f, 0.95f, 0.95f, 1},
                                                {0.30f, 0.65f, 0.85f, 1},
                                                {0.90f, 0.55f, 0.20f, 1}};
    std::vector<Ref<GenericIndividual>> people;
    for (int i = 0; i < kPedestrianTemplates; ++i)
        people.push_back(BuildPedestrian(templates, i, shirts[i])->GetComponent<PedestrianIndividual>());
    GameObject* paths = CityObjects::Make("Pedestrian Paths", pedestrians);
    for (const CityBlock& b : layout_.blocks) BuildFootpath(paths, b);
    for (IndividualPath* path : paths->GetComponentsInChildren<IndividualPath>(true))
        path->IndividualTemplateList = people;
}

void CityTraffic::BuildLane(GameObject* parent, int road, bool alongZ, int lane) {
    const CityParameters& p = layout_.params;
    const float rw = p.roadWidth();
    const float c = layout_.roadLines[static_cast<size_t>(road)];
    const float offset = (static_cast<float>(lane) + 0.5f) * p.laneWidth;
    // Driving on the right: heading +z the right-hand side is +x; heading +x it is -z.
    const float outSide = alongZ ? offset : -offset;
    std::vector<float> stations;
    const int crossings = static_cast<int>(layout_.roadLines.size());
    for (int b = 0; b < crossings; ++b) {
        const float at = layout_.roadLines[static_cast<size_t>(b)];
        if (b > 0) stations.push_back(at - rw * 0.5f - kStopBack);
        if (b + 1 < crossings) stations.push_back(at + rw * 0.5f + kStopBack);
    }
    std::vector<Vector3> ring;
    for (float s : stations) ring.push_back(LanePosition(alongZ, c, outSide, s));
    for (auto it = stations.rbegin(); it != stations.rend(); ++it)
        ring.push_back(LanePosition(alongZ, c, -outSide, *it));

    const std::string name =
        std::string(alongZ ? "Lane NS " : "Lane EW ") + std::to_string(road) + "." + std::to_string(lane);
    Vector3 centroid = Vector3::zero;
    for (const Vector3& v : ring) centroid += v;
    centroid = centroid / static_cast<float>(ring.size());
    GameObject* laneObj = CityObjects::Make(name, parent, centroid);
    auto* path = laneObj->AddComponent<TrafficVehiclePath>();
    path->closedPath = true;
    const bool taxi = lane == 0 && road % kTaxiRoadEvery == 1;
    if (taxi) {
        laneObj->SetTag(kTaxiTag);
        path->taxicath = true;
    } else {
        auto* delay = laneObj->AddComponent<delaytraffic>();
        const bool outer = road == 0 || road + 1 == crossings;
        delay->path1 = lane == 0;
        delay->path2 = lane == 1;
        delay->path4 = outer || lane >= 2;
        delay->pathinterior = !outer;
    }
    std::vector<TrafficVehiclePathPoint*> points;
    for (size_t i = 0; i < ring.size(); ++i) {
        GameObject* go = CityObjects::Make("Point " + std::to_string(i), laneObj, ring[i] - centroid);
        auto* point = go->AddComponent<TrafficVehiclePathPoint>();
        point->index = static_cast<int>(i);
        point->linkedPath = path;
        point->basePosition = ring[i];
        points.push_back(point);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        points[i]->LinkedNormalPathPoint = points[(i + 1) % points.size()];
        points[i]->LinkedNormalPathPointReverse = points[(i + points.size() - 1) % points.size()];
        path->NormalTrafficVehiclePathPointList.push_back(points[i]);
    }
}

void CityTraffic::BuildLights(GameObject* parent) {
    const float corner = layout_.params.roadWidth() * 0.5f + 1.0f;
    const int last = static_cast<int>(layout_.roadLines.size()) - 1;
    CityMeshBatch poles;
    Material* head = materials_.Solid("CityLightHead", Color(0.10f, 0.10f, 0.10f, 1));
    for (int kz = 1; kz < last; ++kz)
        for (int kx = 1; kx < last; ++kx) {
            const Vector3 c = layout_.Crossing(kx, kz);
            GameObject* crossing =
                CityObjects::Make("Crossing " + std::to_string(kx) + "-" + std::to_string(kz), parent, c);
            auto* group = crossing->AddComponent<ComplexTrafficLightsGroup>();
            // One light for each road through the crossing, on opposite corners.
            const Vector3 corners[2] = {Vector3(corner, 0, -corner), Vector3(-corner, 0, corner)};
            for (int i = 0; i < 2; ++i) {
                const Vector3 base = corners[i] + Vector3(0, CityGenerator::kCurbHeight, 0);
                poles.AddBox(c + base + Vector3(0, 2.0f, 0), Vector3(0.2f, 4.0f, 0.2f));
                GameObject* lightObj =
                    CityObjects::Block(i == 0 ? "Light NS" : "Light EW", crossing, base + Vector3(0, 4.3f, 0),
                                       Vector3(0.4f, 1.0f, 0.4f), head, false);
                auto* light = lightObj->AddComponent<ComplexTrafficLight>();
                light->actualRenderer = lightObj->GetComponent<MeshRenderer>();
                GameObject* text = CityObjects::Make("TimeText", lightObj, Vector3(0, 0.8f, 0));
                text->AddComponent<TextMesh>();
                light->TimeText = text->transform();
                group->ComplexTrafficLightList.push_back(light);
            }
        }
    CityObjects::Draw(parent, poles.Build(), materials_.Solid("CityPole", Color(0.25f, 0.27f, 0.28f, 1)));
}

void CityTraffic::BuildFootpath(GameObject* parent, const CityBlock& block) {
    const float inset = layout_.params.sidewalkWidth * 0.5f;
    const CityRect& a = block.area;
    // The trigger boxes float clear of the sidewalk, so the physics never pairs them with the ground.
    const float y = CityGenerator::kCurbHeight + kFootpathTrigger * 0.5f + 0.2f;
    const float l = a.minX + inset, r = a.maxX - inset, s = a.minZ + inset, n = a.maxZ - inset;
    const float mx = (l + r) * 0.5f, mz = (s + n) * 0.5f;
    const Vector3 ring[8] = {{l, y, s}, {mx, y, s}, {r, y, s}, {r, y, mz},
                             {r, y, n}, {mx, y, n}, {l, y, n}, {l, y, mz}};
    GameObject* pathObj = CityObjects::Make(
        "Footpath " + std::to_string(block.i) + "-" + std::to_string(block.j), parent, a.center(y));
    auto* path = pathObj->AddComponent<IndividualPath>();
    path->bidirectional = true;
    std::vector<IndividualPathPoint*> points;
    for (int i = 0; i < 8; ++i) {
        GameObject* go = CityObjects::Make("Point " + std::to_string(i), pathObj, ring[i] - a.center(y));
        CityObjects::AddBox(go, Vector3::zero, Vector3(kFootpathTrigger, kFootpathTrigger, kFootpathTrigger),
                            true);
        auto* point = go->AddComponent<IndividualPathPoint>();
        point->index = i;
        point->linkedPath = path;
        point->originalBoxColliderSize = Vector3(kFootpathTrigger, kFootpathTrigger, kFootpathTrigger);
        points.push_back(point);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        points[i]->LinkedNormalIndividualPoint = points[(i + 1) % points.size()];
        points[i]->LinkedNormalIndividualPointReverse = points[(i + points.size() - 1) % points.size()];
        path->NormalIndividualPathPointList.push_back(points[i]);
    }
}

GameObject* CityTraffic::BuildTrafficCar(GameObject* parent, const char* tag, const Color& color, float x) {
    Material* paint = materials_.Solid(std::string("CityTraffic ") + tag, color);
    Material* dark = materials_.Solid("CityTyre", Color(0.08f, 0.08f, 0.08f, 1));
    Material* lamp = materials_.Solid("CityLamp", Color(1.0f, 0.95f, 0.75f, 1));
    GameObject* root = CityObjects::Make(std::string("Traffic ") + tag, parent, Vector3(x, 1.2f, 0));
    root->SetTag(tag);
    root->SetLayer(13);
    root->AddComponent<CarTrafficVehicle>();
    CityObjects::AddBox(root, Vector3::zero, Vector3(2.0f, 1.6f, 4.4f), true);
    CityObjects::Make("Detector", root);
    GameObject* impostor = CityObjects::Make("Impostor", root);
    CityObjects::AddBox(impostor, Vector3::zero, Vector3(1.9f, 1.5f, 4.3f));
    impostor->AddComponent<Rigidbody>()->isKinematic = true;
    impostor->AddComponent<AudioSource>()->playOnAwake = false;
    impostor->AddComponent<GenericTrafficVehicleImpostor>();
    GameObject* body = CityObjects::Make("CarBody", impostor);
    CityObjects::AddBox(body, Vector3::zero, Vector3(1.9f, 1.5f, 4.3f));
    body->AddComponent<Rigidbody>()->isKinematic = true;
    CityObjects::Draw(body, Mesh::Primitive(PrimitiveType::Cube), paint);
    body->transform()->SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    // Parts 0..8: shell, cabin, four wheels, head lamps, rear lamps, roof sign.
    CityObjects::Block("Shell", body, Vector3(0, -0.2f, 0), Vector3(1.9f, 0.8f, 4.3f), paint, false);
    CityObjects::Block("Cabin", body, Vector3(0, 0.45f, -0.2f), Vector3(1.7f, 0.6f, 2.2f), paint, false);
    const Vector3 wheels[4] = {
        {-0.9f, -0.6f, 1.4f}, {0.9f, -0.6f, 1.4f}, {-0.9f, -0.6f, -1.4f}, {0.9f, -0.6f, -1.4f}};
    for (int w = 0; w < 4; ++w)
        CityObjects::Block("Wheel " + std::to_string(w), body, wheels[w], Vector3(0.3f, 0.7f, 0.7f), dark,
                           false);
    CityObjects::Block("Head Lamps", body, Vector3(0, -0.2f, 2.16f), Vector3(1.5f, 0.2f, 0.05f), lamp, false);
    CityObjects::Block("Rear Lamps", body, Vector3(0, -0.2f, -2.16f), Vector3(1.5f, 0.2f, 0.05f),
                       materials_.Solid("CityRearLamp", Color(0.8f, 0.05f, 0.05f, 1)), false);
    GameObject* sign = CityObjects::Block("Roof Sign", body, Vector3(0, 0.85f, -0.2f),
                                          Vector3(0.6f, 0.2f, 0.3f), lamp, false);
    sign->SetActive(std::string(tag) == "taxi");
    // The body's own mesh is only its collider's size; the parts draw the car.
    body->GetComponent<MeshRenderer>()->SetEnabled(false);
    GameObject* lights = CityObjects::Make("Night Lights", impostor);
    lights->SetActive(false);
    return root;
}

GameObject* CityTraffic::BuildPedestrian(GameObject* parent, int index, const Color& color) {
    GameObject* root =
        CityObjects::Make("Pedestrian " + std::to_string(index), parent, Vector3(index * 2.0f, 1.0f, 0));
    root->SetLayer(13);
    auto* controller = root->AddComponent<CharacterController>();
    auto* agent = root->AddComponent<NavMeshAgent>();
    agent->SetEnabled(false);
    auto* walker = root->AddComponent<PedestrianIndividual>();
    walker->actualController = controller;
    GameObject* looks = CityObjects::Make("Looks", root);
    CityObjects::Make("Layer", looks);
    CityObjects::Make("Death Effect", looks)->SetActive(false);
    GameObject* character = CityObjects::Make("Character", root);
    walker->Character = character->transform();
    walker->actualAnimator = character->AddComponent<Animator>();
    Material* skin = materials_.Solid("CitySkin", Color(0.90f, 0.72f, 0.58f, 1));
    CityObjects::Block("Torso", character, Vector3(0, 0.3f, 0), Vector3(0.5f, 0.7f, 0.3f),
                       materials_.Solid("CityShirt " + std::to_string(index), color), false);
    CityObjects::Block("Legs", character, Vector3(0, -0.45f, 0), Vector3(0.4f, 0.8f, 0.25f),
                       materials_.Solid("CityTrousers", Color(0.20f, 0.22f, 0.30f, 1)), false);
    CityObjects::Block("Head", character, Vector3(0, 0.85f, 0), Vector3(0.28f, 0.3f, 0.28f), skin, false);
    return root;
}
