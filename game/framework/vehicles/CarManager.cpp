/*
 * Builds the circuit that cars follow, once, when the manager starts. The scene's waypoints are
 * collected and sorted by index, then either used as they are or replaced by copies spaced along a
 * closed spline. Both ways fill wayPointList, which is linked into a ring before the Load hook
 * runs. A car finds its target by its own index into that list.
 */
#include "game/framework/vehicles/CarManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/GenericSplineFunction.h"
#include "game/framework/vehicles/CarController.h"
#include "game/framework/vehicles/WayPoint.h"

REGISTER_COMPONENT(CarManager, Behaviour) {
    FIELDS(automaticAcceleration, createAccurarateWaypoints, inputDirectionalSensitivity, wayPointList);
}

namespace {
constexpr int kAccurateWayPointsPerWayPoint = 5;
constexpr int kMaxAccurateWayPoints = 1000;
constexpr float kAccurateWayPointAlpha = 0.25f;
}  // namespace

void CarManager::Start() {
    Singleton = this;
    const std::vector<::WayPoint*> ordered = SceneWayPointsInOrder();
    // An empty scene takes the other branch even with rebuilding on, because the rebuild reads the
    // first waypoint and divides by the number of copies.
    if (createAccurarateWaypoints && !ordered.empty()) {
        CreateAccurateWayPoints(ordered);
    } else {
        wayPointList.assign(ordered.begin(), ordered.end());
    }
    LinkWayPoints();
    Load();
}

::WayPoint* CarManager::GetActualWayPointTargetByCarController(const ::CarController* car) const {
    if (!car) return nullptr;
    const int index = car->actualWayPointIndex;
    // The sign is tested before the cast below, since a negative index would become a huge size_t.
    if (index < 0 || index >= static_cast<int>(wayPointList.size())) return nullptr;
    return wayPointList[static_cast<size_t>(index)].get();
}

std::vector<::WayPoint*> CarManager::SceneWayPointsInOrder() const {
    std::vector<::WayPoint*> wayPoints = Object::FindObjectsOfType<::WayPoint>();
    // Waypoints that share an index keep the order in which the search returned them.
    std::stable_sort(wayPoints.begin(), wayPoints.end(),
                     [](const ::WayPoint* a, const ::WayPoint* b) { return a->index < b->index; });
    return wayPoints;
}

void CarManager::CreateAccurateWayPoints(const std::vector<::WayPoint*>& ordered) {
    GenericSplineFunction spline;
    for (::WayPoint* wayPoint : ordered) {
        wayPoint->transform()->SetParent(nullptr, true);
        spline.AddPoint(wayPoint->transform()->position(), false);
    }
    // Back to the first waypoint, so the ring closes along the curve rather than with a jump.
    spline.AddPoint(ordered.front()->transform()->position(), true);

    // 3 waypoints give 15 copies; 300 would give 1500 and are held at 1000.
    const int count =
        std::min(kAccurateWayPointsPerWayPoint * static_cast<int>(ordered.size()), kMaxAccurateWayPoints);
    ::GameObject* container = foundation::BasicFunctions::CreateContainerIfNotExists("_ACCURATE_WAYPOINTS");
    ::GameObject* source = ordered.front()->gameObject();
    // Dividing by count rather than count - 1 leaves the last copy one step short of the curve's
    // end, which is the first waypoint again, so the ring has no doubled point.
    const float step = static_cast<float>(spline.TotalLength()) / static_cast<float>(count);
    wayPointList.clear();
    for (int i = 0; i < count; ++i) {
        ::GameObject* copy = Object::Instantiate(source);
        foundation::BasicFunctions::DestroyAllChildsCollidersThatNotAreTriggers(copy->transform());
        copy->SetName("accurateWaypoint_" + std::to_string(i));
        copy->transform()->SetParent(container->transform(), true);
        copy->transform()->SetLocalScale(source->transform()->localScale());
        copy->transform()->SetPosition(spline.GetPoint(step * static_cast<float>(i)));
        auto* wayPoint = copy->GetComponent<::WayPoint>();
        wayPoint->index = i;
        wayPoint->isACheckPoint = i == 0;
        if (auto* renderer = copy->GetComponent<::MeshRenderer>()) {
            Color color = renderer->material() ? renderer->material()->color() : Color::white;
            color.a = kAccurateWayPointAlpha;
            if (renderer->material()) renderer->material()->SetColor(color);
        }
        wayPointList.push_back(wayPoint);
    }
    // The originals go only after the loop, as each pass clones the first of them.
    for (::WayPoint* wayPoint : ordered) {
        wayPoint->gameObject()->SetActive(false);
        Object::Destroy(wayPoint->gameObject());
    }
}

void CarManager::LinkWayPoints() {
    const size_t count = wayPointList.size();
    // The modulo links the last entry to the first (14 to 0 in a list of 15) and a lone waypoint
    // to itself. An empty list skips the loop, so there is no modulo by zero.
    for (size_t i = 0; i < count; ++i)
        if (wayPointList[i]) wayPointList[i]->SetNextWayPoint(wayPointList[(i + 1) % count].get());
}
