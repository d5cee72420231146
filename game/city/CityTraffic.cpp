#include "game/city/CityTraffic.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/city/CityGenerator.h"
#include "game/city/CityMaterials.h"
#include "game/city/CityMeshBatch.h"
#include "game/city/CityObjects.h"
#include "game/city/CityTrafficCars.h"
#include "game/city/traffic/CarTrafficVehicle.h"
#include "game/city/traffic/ComplexTrafficLight.h"
#include "game/city/traffic/ComplexTrafficLightsGroup.h"
#include "game/city/traffic/ComplexTrafficLightsZone.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/city/traffic/GenericTrafficVehicleImpostor.h"
#include "game/city/traffic/TrafficVehicleHandler.h"
#include "game/city/traffic/TrafficVehiclePath.h"
#include "game/city/traffic/TrafficVehiclePathPoint.h"
#include "game/city/traffic/delaytraffic.h"

namespace {

constexpr float kStopBack = 3.0f;           // lane points stand this far back from a crossing
constexpr float kPointHeight = 0.5f;        // above the road
constexpr int kTaxiRoadEvery = 3;           // every third road is a taxi lane
constexpr float kRingFromRoadEdge = 1.25f;  // the ring's line, in from the road's edge
constexpr float kStepPointSpacing = 10.0f;  // metres between the spline's key points
constexpr float kSlotSpacing = 80.0f;       // metres between a lane's vehicle slots
constexpr int kLaneRange = 250;             // metres from the camera within which lane slots hold cars
constexpr int kCopiesPerTemplate = 12;
constexpr float kGroundRayInterval = 0.2f;
constexpr float kTemplateSpacing = 6.0f;
constexpr float kLightCycle = 13.0f;  // green and red, seconds
constexpr float kAmber = 3.0f;

Vector3 LanePosition(bool alongZ, float roadCenter, float offset, float along) {
    return alongZ ? Vector3(roadCenter + offset, kPointHeight, along)
                  : Vector3(along, kPointHeight, roadCenter + offset);
}

}  // namespace

void CityTraffic::Build(std::vector<GameObject*>& roots) {
    GameObject* traffic = CityObjects::Make("Traffic", nullptr);
    roots.push_back(traffic);
    auto* handler = traffic->AddComponent<TrafficVehicleHandler>();
    handler->maxPool = kCopiesPerTemplate;
    // Lane slots out of range let their cars go, so the pooled cars gather on the lanes round the player
    // instead of spreading over the whole city. Beyond 200 m an ordinary car hurries round its lane by a
    // hundred metres a step, so a car held out there is of no use to the player and costs a car's work
    // on every step: the range stays a little beyond those 200 m, enough for the taxis, which never
    // hurry, to keep the taxi lanes nearest the player.
    handler->workingDistance = kLaneRange;
    // The roads are flat between the crossings: a car looks for the ground under it a few times a second,
    // not on every physics step.
    handler->timeRangeBetweenRayCasting = kGroundRayInterval;
    // The templates wait, inactive, in the container the pools fill with their copies.
    GameObject* container =
        CityObjects::Make("TRAFFIC_VEHICLES_CONTAINER", traffic,
                          Vector3(layout_.apron.minX + 40.0f, 0, layout_.apron.minZ + 20.0f));
    CityTrafficCars cars(materials_);
    std::vector<Ref<GenericTrafficVehicle>> carTemplates;
    const std::pair<const char*, Color> looks[] = {{"taxi", Color(0.95f, 0.78f, 0.10f, 1)},
                                                   {"path1", Color(0.55f, 0.58f, 0.62f, 1)},
                                                   {"path2", Color(0.20f, 0.25f, 0.45f, 1)},
                                                   {"path4", Color(0.85f, 0.85f, 0.82f, 1)},
                                                   {"pathinterior", Color(0.35f, 0.15f, 0.12f, 1)}};
    float x = 0.0f;
    for (const auto& [tag, paint] : looks) {
        carTemplates.push_back(cars.Build(container, tag, paint, x)->GetComponent<GenericTrafficVehicle>());
        x += kTemplateSpacing;
    }
    GameObject* lanes = CityObjects::Make("Traffic Lanes", traffic);
    const int roads = static_cast<int>(layout_.roadLines.size());
    for (int k = 0; k < roads; ++k)
        for (bool alongZ : {true, false}) BuildLane(lanes, k, alongZ, carTemplates);
    BuildLights(CityObjects::Make("Traffic Lights", traffic));
}

// One ring per road: out along the right-hand side and back along the other. The ring runs by the
// outer lane; a car that takes the traffic cars' 5 m offset to its left drives by the inner lane.
void CityTraffic::BuildLane(GameObject* parent, int road, bool alongZ,
                            const std::vector<Ref<GenericTrafficVehicle>>& templates) {
    const CityParameters& p = layout_.params;
    const float rw = p.roadWidth();
    const float c = layout_.roadLines[static_cast<size_t>(road)];
    const float offset = std::max(rw * 0.5f - kRingFromRoadEdge, 0.0f);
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

    const std::string name = std::string(alongZ ? "Lane NS " : "Lane EW ") + std::to_string(road);
    Vector3 centroid = Vector3::zero;
    for (const Vector3& v : ring) centroid += v;
    centroid = centroid / static_cast<float>(ring.size());
    GameObject* laneObj = CityObjects::Make(name, parent, centroid);
    auto* path = laneObj->AddComponent<TrafficVehiclePath>();
    path->closedPath = true;
    path->TrafficVehicleTemplateList = templates;
    // Evenly spaced key points, sampled a hundred times each (the lane's own precision of 1), so that a
    // car's top speed is its speed in metres per second.
    float length = 0.0f;
    for (size_t i = 0; i < ring.size(); ++i)
        length += Vector3::Distance(ring[i], ring[(i + 1) % ring.size()]);
    path->useStepSplinePoints = true;
    path->subStepPointsNumber = std::max(static_cast<int>(length / kStepPointSpacing), 4);
    path->pathVehicledensity = std::max(static_cast<int>(length / kSlotSpacing), 1);
    const bool taxi = road % kTaxiRoadEvery == 1;
    if (taxi) {
        laneObj->SetTag(kTaxiTag);
    } else {
        // Every road takes two of the four ordinary looks, the inner roads the interior one too.
        auto* delay = laneObj->AddComponent<delaytraffic>();
        const bool outer = road == 0 || road + 1 == crossings;
        delay->path1 = road % 2 == 0;
        delay->path2 = road % 2 == 1;
        delay->path4 = outer || alongZ;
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

// At each inner crossing a zone of two groups, one light each on opposite corners: the road along z
// starts green and the road along x red, so the two never show green together.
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
            const Vector3 corners[2] = {Vector3(corner, 0, -corner), Vector3(-corner, 0, corner)};
            const char* names[2] = {"Light NS", "Light EW"};
            for (int i = 0; i < 2; ++i) {
                GameObject* groupObj = CityObjects::Make(std::string(names[i]) + " Group", crossing);
                const Vector3 base = corners[i] + Vector3(0, CityGenerator::kCurbHeight, 0);
                poles.AddBox(c + base + Vector3(0, 2.0f, 0), Vector3(0.2f, 4.0f, 0.2f));
                GameObject* lightObj = CityObjects::Block(names[i], groupObj, base + Vector3(0, 4.3f, 0),
                                                          Vector3(0.4f, 1.0f, 0.4f), head, false);
                lightObj->AddComponent<ComplexTrafficLight>();
                GameObject* text = CityObjects::Make("TimeText", lightObj, Vector3(0, 0.8f, 0));
                text->AddComponent<TextMesh>();
                // A group and a zone gather what stands below them when they are made: they come last.
                groupObj->AddComponent<ComplexTrafficLightsGroup>()->inversed = i == 1;
            }
            auto* zone = crossing->AddComponent<ComplexTrafficLightsZone>();
            zone->synchronizationTime = kLightCycle;
            zone->timeInOrange = kAmber;
        }
    CityObjects::Draw(parent, poles.Build(), materials_.Solid("CityPole", Color(0.25f, 0.27f, 0.28f, 1)));
}
