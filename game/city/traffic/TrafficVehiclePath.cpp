/*
 * Sets up a traffic lane when it starts and later hands out vehicles for it. Start sorts the child
 * points into normal and special ones, links the lane to a vehicle pool for each template it
 * accepts, and only then builds the spline, which needs the collected normal points. The pools sit
 * in one static list, so lanes that accept the same template share its pool. A request for a
 * vehicle shuffles that list and takes the first free copy a pool offers this lane.
 */
#include "game/city/traffic/TrafficVehiclePath.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/services/Debug.h"
#include "game/city/traffic/GenericTrafficVehicle.h"
#include "game/city/traffic/TrafficPathSpline.h"
#include "game/city/traffic/TrafficVehiclePathPoint.h"
#include "game/city/traffic/delaytraffic.h"
#include "game/framework/foundation/BasicFunctions.h"

// The two statics, PATH_INDEX and the pool list, are not among the fields: they belong to all
// lanes together and are filled as lanes start.
REGISTER_COMPONENT(TrafficVehiclePath, Behaviour) {
    FIELDS(pathVehicledensity, closedPath, CarsSpeedMultiplier, recalculatePathPivotUsingChildPoints,
           seeExperimentalOptions, useTrafficRoadComponent, useStepSplinePoints, subStepPointsNumber,
           splinePrecission, showDebugStepPoints, taxicath, TrafficVehicleTemplateList, bidirectional,
           NormalTrafficVehiclePathPointList, SpecialTrafficVehiclePathPointList, TrafficPathSpline,
           lastCentroid);
}

namespace {

constexpr const char* kTaxiLaneTag = "taxipath";
constexpr const char* kTaxiTag = "taxi";

}  // namespace

void TrafficVehiclePath::Start() {
    ++PATH_INDEX;
    // An empty list only brings a warning. The lane still gets its points and its spline, but
    // links to no pool.
    if (TrafficVehicleTemplateList.empty())
        Debug::LogWarning("TrafficVehiclePath " + gameObject()->name() + " has no vehicle templates");
    CollectPoints();
    TakeTemplates();
    // The leading :: is needed because the member of the same name hides the class inside this
    // method.
    TrafficPathSpline = gameObject()->AddComponent<::TrafficPathSpline>();
    CreatePathSpline(true);
}

// Runs for one lane but resets what all lanes share. The list owns the pools, so clearing it
// destroys them, and lanes destroyed afterwards find it already empty.
void TrafficVehiclePath::OnDestroy() {
    PATH_INDEX = 0;
    GenericTrafficVehiclePoolList.clear();
}

void TrafficVehiclePath::CollectPoints() {
    for (Transform* child : transform()->children()) {
        auto* point = child->gameObject()->GetComponent<TrafficVehiclePathPoint>();
        if (!point) {
            Debug::Log("WARNING: " + child->gameObject()->name() +
                       " is not a TrafficVehiclePathPoint but it's inside a TrafficVehiclePath " +
                       gameObject()->name());
            continue;
        }
        auto& list = point->type == TrafficVehiclePathPoint::cType::normal
                         ? NormalTrafficVehiclePathPointList
                         : SpecialTrafficVehiclePathPointList;
        // The lists are also scene fields, so a child may be listed already; adding it again would
        // put it on the spline twice. Listed points keep their place and new ones follow in child
        // order.
        if (std::find(list.begin(), list.end(), Ref<TrafficVehiclePathPoint>(point)) == list.end())
            list.push_back(point);
        point->linkedPath = this;
    }
}

void TrafficVehiclePath::TakeTemplates() {
    if (TrafficVehicleTemplateList.empty()) return;
    // A taxi lane takes at most one template, the first tagged as a taxi, because taxicath blocks
    // the rest; if the scene already sets it, none is taken. The return keeps such a lane from
    // reading the delaytraffic flags.
    if (gameObject()->CompareTag(kTaxiLaneTag)) {
        for (const Ref<GenericTrafficVehicle>& t : TrafficVehicleTemplateList)
            if (!taxicath && t && t->gameObject()->CompareTag(kTaxiTag)) {
                taxicath = true;
                TakeTemplate(t.get());
            }
        return;
    }
    // Without this component a lane that isn't a taxi lane accepts no template.
    const auto* flags = GetComponent<delaytraffic>();
    if (!flags) return;
    const std::pair<bool, const char*> wanted[] = {{flags->path1, "path1"},
                                                   {flags->path2, "path2"},
                                                   {flags->path4, "path4"},
                                                   {flags->pathinterior, "pathinterior"}};
    for (const auto& [set, tag] : wanted) {
        if (!set) continue;
        for (const Ref<GenericTrafficVehicle>& t : TrafficVehicleTemplateList)
            if (t && t->gameObject()->CompareTag(tag)) TakeTemplate(t.get());
    }
}

// Keeps one pool per template: a lane asking for a template that already has a pool is linked to
// it, and only an unknown template gets a new one.
void TrafficVehiclePath::TakeTemplate(GenericTrafficVehicle* template_) {
    for (const auto& pool : GenericTrafficVehiclePoolList)
        if (pool->baseTemplate.get() == template_) {
            pool->AddLinkedTrafficVehiclePath(this);
            return;
        }
    auto pool = std::make_unique<GenericTrafficVehiclePool>(template_);
    pool->AddLinkedTrafficVehiclePath(this);
    GenericTrafficVehiclePoolList.push_back(std::move(pool));
}

void TrafficVehiclePath::CreatePathSpline(bool firstTime) {
    if (!TrafficPathSpline) return;
    std::vector<TrafficVehiclePathPoint*> points;
    // Special points are left out, so the spline runs through the normal ones alone, in list
    // order.
    for (const Ref<TrafficVehiclePathPoint>& p : NormalTrafficVehiclePathPointList) points.push_back(p.get());
    TrafficPathSpline->Create(firstTime, this, static_cast<float>(pathVehicledensity), points, "");
}

GenericTrafficVehicle* TrafficVehiclePath::GetFreeGenericTrafficVehiclePool(bool showDebug) {
    // The shuffle reorders the shared list itself, since its unique_ptr entries can't be copied. A
    // pool with nothing for this lane is passed over, and null comes back only after all have been
    // asked.
    for (const auto& pool : ShuffleGenericTrafficVehiclePoolList(GenericTrafficVehiclePoolList))
        if (GenericTrafficVehicle* v = pool->GetFreeGenericTrafficVehiclePool(this, showDebug)) return v;
    return nullptr;
}

// Fisher-Yates on the game's one seedable generator, so a seeded run draws the same cars.
std::vector<std::unique_ptr<GenericTrafficVehiclePool>>&
TrafficVehiclePath::ShuffleGenericTrafficVehiclePoolList(
    std::vector<std::unique_ptr<GenericTrafficVehiclePool>>& list) {
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // Capping r below 1 keeps j inside the list. With n = 4 and i = 1, r = 0.5 gives j = 1 + 1
        // = 2, while an r of 1 would give 4, one past the end. The min on the next line but one
        // catches float rounding in the same way.
        const float r = std::min(Random::value(), 0.99999f);
        const size_t j = i + static_cast<size_t>(r * static_cast<float>(n - i));
        std::swap(list[i], list[std::min(j, n - 1)]);
    }
    return list;
}

void TrafficVehiclePath::CalculateCentroid() {
    std::vector<Transform*> children;
    for (Transform* child : transform()->children())
        if (child->gameObject()->GetComponent<TrafficVehiclePathPoint>()) children.push_back(child);
    const Vector3 centroid = foundation::BasicFunctions::GetCentroid(children);
    // Skips the work when nothing has shifted. The far-off starting value of lastCentroid lets the
    // first call through.
    if (centroid == lastCentroid) return;
    // Moving the lane drags its children along, so their world positions are saved first and put
    // back afterwards. With points at x = 0 and x = 10 the lane goes to 5 and the points end up at
    // 0 and 10 again.
    std::vector<Vector3> kept;
    for (Transform* child : children) kept.push_back(child->position());
    transform()->SetPosition(centroid);
    for (size_t k = 0; k < children.size(); ++k) children[k]->SetPosition(kept[k]);
    lastCentroid = centroid;
}
