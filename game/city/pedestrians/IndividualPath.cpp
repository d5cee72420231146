/*
 * Sets up a path's points and gives out pedestrians from pools that paths share by template. Start
 * limits the density, sorts the child points into normal and special ones, adds half-way points if
 * wanted and then links one pool per template; later requests for a free pedestrian go through
 * those pools in random order. The order of the normal points is the order of their names, so
 * inserting a point means renumbering them and then closing the ring of links again.
 */
#include "game/city/pedestrians/IndividualPath.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/services/Debug.h"
#include "game/city/pedestrians/BasicDefines.h"
#include "game/city/pedestrians/BasicFunctions.h"
#include "game/city/pedestrians/GenericIndividual.h"
#include "game/city/pedestrians/IndividualHandler.h"
#include "game/city/pedestrians/IndividualPathPoint.h"
#include "game/framework/foundation/BasicFunctions.h"

REGISTER_COMPONENT(IndividualPath, Behaviour) {
    FIELDS(density, autoHalfWayPoints, recalculatePathPivotUsingChildPoints, IndividualTemplateList,
           pointsRandomVariation, bidirectional, NormalIndividualPathPointList,
           SpecialIndividualPathPointList, lastCentroid);
    METHODS(CreateHalfWayPointsToMatchDensityIfPossible, CloseActualPath, AutocloseThePath,
            CalculateCentroid);
}

namespace {

constexpr float kLoneStep = 4.0f;  // a half-way point without a next point goes this far ahead

// Fisher-Yates over the list, on the game's one generator so that seeded runs repeat.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    // n counts the entries from i to the end. With four entries, i = 1 and n = 3, a draw of 0.5
    // gives j = 1 + 1 = 2. A draw of exactly 1 would give j = 4, past the end, so the offset is
    // capped at n - 1.
    for (size_t i = 0, n = list.size(); n > 0; ++i, --n) {
        const size_t j = i + std::min(static_cast<size_t>(Random::value() * static_cast<float>(n)), n - 1);
        std::swap(list[i], list[j]);
    }
    return list;
}

}  // namespace

void IndividualPath::Start() {
    ++PATH_INDEX;
    const std::string name = gameObject()->name();
    if (IndividualTemplateList.empty())
        Debug::LogWarning("Warning: the path " + name + " has no pedestrian templates");
    // The handler sets its singleton in Awake, so it is there by the time Start runs. Without one
    // the path stops here, with no points collected and no pools linked.
    IndividualHandler* handler = IndividualHandler::Singleton.get();
    if (!handler) {
        pedestrians::BasicFunctions::WarnNoHandler();
        return;
    }
    // Must come before the half-way points are made, since density decides how many are added.
    density = std::clamp(density, 0, handler->maxDensity);
    CollectPoints();
    CreateHalfWayPointsToMatchDensityIfPossible();
    if (IndividualTemplateList.empty()) {
        Debug::LogWarning("Warning: the path has no pedestrian templates: " + name);
        return;
    }
    LinkPools();
}

void IndividualPath::OnDestroy() {
    PATH_INDEX = 0;
    // Pools no live path draws from any more go with their last path.
    auto& pools = GenericIndividualPoolList;
    // The predicate does two jobs: it takes this path and dead references out of the pool's links,
    // then reports whether a live path is left. A pool without one is erased, and its unique_ptr
    // destroys it.
    pools.erase(std::remove_if(pools.begin(), pools.end(),
                               [this](const std::unique_ptr<GenericIndividualPool>& pool) {
                                   auto& links = pool->linkedIndividualPath;
                                   links.erase(std::remove_if(links.begin(), links.end(),
                                                              [this](const Ref<IndividualPath>& p) {
                                                                  return !p || p.get() == this;
                                                              }),
                                               links.end());
                                   return !pool->LinksAnyLivePath();
                               }),
                pools.end());
}

// Pools are matched by template identity, so two paths with the same template draw from one pool.
// An empty template slot is skipped, and a template listed twice finds the pool made for its first
// entry.
void IndividualPath::LinkPools() {
    for (const Ref<GenericIndividual>& bp : IndividualTemplateList) {
        if (!bp) continue;
        GenericIndividualPool* shared = nullptr;
        for (const auto& pool : GenericIndividualPoolList)
            if (pool->baseTemplate.get() == bp.get()) shared = pool.get();
        if (!shared) {
            GenericIndividualPoolList.push_back(std::make_unique<GenericIndividualPool>(bp.get(), this));
            shared = GenericIndividualPoolList.back().get();
        }
        shared->AddLinkedIndividualPath(this);
    }
}

// Rebuilds both lists from the children, so it can be called again after points are added without
// listing any twice.
void IndividualPath::CollectPoints() {
    NormalIndividualPathPointList.clear();
    SpecialIndividualPathPointList.clear();
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        auto* point = child->GetComponent<IndividualPathPoint>();
        if (!point) {
            Debug::LogWarning("WARNING: " + child->name() +
                              " is not a IndividualPathPoint but it's inside a IndividualPath " +
                              gameObject()->name());
            continue;
        }
        if (point->type == IndividualPathPoint::cType::normal)
            NormalIndividualPathPointList.emplace_back(point);
        else
            SpecialIndividualPathPointList.emplace_back(point);
        // Done on each collection, so that points copied half-way get their owner as well.
        point->linkedPath = this;
    }
}

// The shuffle on each call keeps the pool at the front from being drained first. The first pool
// with a free copy for this path wins; null means that none had one.
GenericIndividual* IndividualPath::GetFreeGenericIndividualPool() {
    ShuffleGenericIndividualPoolList(GenericIndividualPoolList);
    for (const auto& pool : GenericIndividualPoolList)
        if (GenericIndividual* copy = pool->GetFreeGenericIndividualPool(this)) return copy;
    return nullptr;
}

void IndividualPath::CreateHalfWayPointsToMatchDensityIfPossible() {
    if (!autoHalfWayPoints || NormalIndividualPathPointList.empty()) return;
    // Stops at one point more than density: 4 points with a density of 9 get six more and end at
    // 10.
    while (static_cast<int>(NormalIndividualPathPointList.size()) <= density) {
        const int pick = Random::Range(0, static_cast<int>(NormalIndividualPathPointList.size()));
        CreateHalfWayPoints(NormalIndividualPathPointList[static_cast<size_t>(pick)].get());
        // Brings the new point into the list; without this the loop's size would not change.
        CollectPoints();
    }
}

void IndividualPath::CreateHalfWayPoints(IndividualPathPoint* actualCpp) {
    if (!actualCpp || actualCpp->type != IndividualPathPoint::cType::normal) return;
    IndividualPath* path = pedestrians::BasicFunctions::GetParentIndividualPath(actualCpp->transform());
    if (!path) return;
    // Read before the copy is made, so that the copy enters the list once, through the insert
    // below.
    std::vector<IndividualPathPoint*> list = path->NormalPointsByName();
    const auto at = std::find(list.begin(), list.end(), actualCpp);
    if (at == list.end()) return;
    const size_t i = static_cast<size_t>(at - list.begin());

    // Used when there is no next point. Otherwise the copy lands in the middle: between (0, 0, 0)
    // and (8, 0, 0) that is (4, 0, 0).
    Vector3 position = actualCpp->transform()->position() + kLoneStep * actualCpp->transform()->forward();
    if (IndividualPathPoint* next = actualCpp->LinkedNormalIndividualPoint.get())
        position = (actualCpp->transform()->position() + next->transform()->position()) * 0.5f;
    else
        Debug::Log(" -> CreateHalfWayPoints -> linked point missing");
    GameObject* copyObj = Object::Instantiate(actualCpp->gameObject());
    copyObj->transform()->SetParent(path->transform(), true);
    copyObj->transform()->SetPosition(position);
    auto* copy = copyObj->GetComponent<IndividualPathPoint>();
    // The copy starts with the original's links and state. They are cleared so that it doesn't
    // claim the original's pedestrian or special points; CloseActualPath then sets its normal
    // links.
    copy->LinkedNormalIndividualPoint = nullptr;
    copy->LinkedNormalIndividualPointReverse = nullptr;
    copy->LinkedSpecialIndividualPathPointList.clear();
    copy->linkedGenericIndividual = nullptr;
    copy->go = false;

    list.insert(list.begin() + static_cast<std::ptrdiff_t>(i + 1), copy);
    // Names carry the order, so all points are numbered anew from 1. A copy of the third of five
    // points becomes number 4, and the old 4 and 5 become 5 and 6.
    for (size_t k = 0; k < list.size(); ++k)
        list[k]->gameObject()->SetName(
            pedestrians::BasicDefines::NORMAL_INDIVIDUAL_PATH_POINT_PREFIX +
            foundation::BasicFunctions::GetStringNormalizedCounterForMiles(static_cast<int>(k) + 1));
    path->CloseActualPath();
}

// Every point's candidates are renewed too, so that pedestrians walk the points added half-way.
void IndividualPath::CloseActualPath() {
    std::vector<IndividualPathPoint*> list = NormalPointsByName();
    if (list.size() < 2) return;
    for (size_t k = 0; k + 1 < list.size(); ++k) {
        list[k]->LinkedNormalIndividualPoint = list[k + 1];
        list[k + 1]->LinkedNormalIndividualPointReverse = list[k];
    }
    list.back()->LinkedNormalIndividualPoint = list.front();
    list.front()->LinkedNormalIndividualPointReverse = list.back();
    // Runs after the last link is set, so that candidates are built from the finished ring.
    for (IndividualPathPoint* p : list) p->RebuildCandidateList();
}

void IndividualPath::CalculateCentroid() {
    std::vector<Transform*> points;
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->GetComponent<IndividualPathPoint>())
            points.push_back(t->GetChild(i));
    const Vector3 centre = foundation::BasicFunctions::GetCentroid(points);
    // An unchanged centre ends the call here, which spares detaching and attaching the points for
    // nothing.
    if (centre == lastCentroid) return;
    lastCentroid = centre;
    // The points are detached while the pivot moves, or they would be carried along with it.
    // Children that aren't points stay attached and do move.
    for (Transform* p : points) p->SetParent(nullptr, true);
    t->SetPosition(centre);
    for (Transform* p : points) p->SetParent(t, true);
}

std::vector<IndividualPathPoint*> IndividualPath::NormalPointsByName() {
    std::vector<IndividualPathPoint*> list;
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* point = t->GetChild(i)->gameObject()->GetComponent<IndividualPathPoint>();
        if (point && point->type == IndividualPathPoint::cType::normal) list.push_back(point);
    }
    // The names are compared as text, so their numbers must sort the same way as text. Points with
    // equal names keep their child order.
    std::stable_sort(list.begin(), list.end(), [](IndividualPathPoint* a, IndividualPathPoint* b) {
        return a->gameObject()->name() < b->gameObject()->name();
    });
    return list;
}

// Shuffles in place and returns the same list. Swapping the unique_ptrs moves no pool, so plain
// pointers to pools stay valid.
std::vector<std::unique_ptr<GenericIndividualPool>>& IndividualPath::ShuffleGenericIndividualPoolList(
    std::vector<std::unique_ptr<GenericIndividualPool>>& list) {
    return Shuffle(list);
}

std::vector<Ref<IndividualPathPoint>>& IndividualPath::ShuffleGenericIndividualPathPointList(
    std::vector<Ref<IndividualPathPoint>>& list) {
    return Shuffle(list);
}
