/*
 * Answers one-off questions about the current world's navigation mesh, independent of any agent.
 * Both queries first snap their input to a mesh polygon through the world, with the area mask
 * limiting which polygons count, and then work on with Detour's polygon references. Path finding
 * takes two passes: a search for the chain of polygons, then a pull of the straight corner points
 * through it. Nothing is kept between calls, and the outputs are reset before the first check that
 * can fail.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMeshQuery.h>

#include <cmath>
#include <limits>

#include "engine/navigation/NavigationWorld.h"

namespace {

// A longer chain is cut here; it then ends on a polygon other than the goal's and is reported as
// partial.
constexpr int kMaxPathPolys = 4096;
constexpr int kMaxCorners = 1024;
// How far CalculatePath looks for the mesh around its end points.
const Vector3 kEndPointReach(2.0f, 4.0f, 2.0f);

// Folds "no world" and "world without a mesh" into one null, so callers need a single test.
NavigationWorld* MeshWorld() {
    NavigationWorld* w = NavigationWorld::current();
    return w && w->hasMesh() ? w : nullptr;
}

}  // namespace

bool NavMesh::hasMesh() {
    return MeshWorld() != nullptr;
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    const float inf = std::numeric_limits<float>::infinity();
    hit = NavMeshHit();
    // A caller that ignores the return value sees an infinite distance, not a plausible hit at the
    // origin.
    hit.position = Vector3(inf, inf, inf);
    hit.distance = inf;
    NavigationWorld* w = MeshWorld();
    // Written as a negation so that NaN is refused along with negative distances.
    if (!w || !(maxDistance >= 0.0f)) return false;
    unsigned int ref = 0;
    Vector3 nearest;
    // The search box needs finite sides, so an unlimited search uses a very large one.
    const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    if (!w->FindNearest(sourcePosition, Vector3(reach, reach, reach), areaMask, ref, nearest)) return false;
    float distance = (nearest - sourcePosition).magnitude();
    // The search covers a box but the limit is a sphere: with maxDistance 2, a point offset by
    // (1.5, 1.5, 0) is inside the box yet 2.12 away.
    if (distance > maxDistance) return false;
    unsigned char area = 0;
    w->navMesh()->getPolyArea(ref, &area);
    hit.position = nearest;
    hit.normal = Vector3::up;
    hit.distance = distance;
    // The area number becomes a bit, as in areaMask: area 3 gives 8.
    hit.mask = 1 << area;
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) {
    path.ClearCorners();
    NavigationWorld* w = MeshWorld();
    if (!w) return false;
    unsigned int startRef = 0, endRef = 0;
    Vector3 start, end;
    if (!w->FindNearest(from, kEndPointReach, areaMask, startRef, start) ||
        !w->FindNearest(to, kEndPointReach, areaMask, endRef, end))
        return false;
    const dtQueryFilter& filter = w->FilterFor(areaMask);
    std::vector<dtPolyRef> polys(kMaxPathPolys);
    int count = 0;
    dtStatus status = w->query()->findPath(startRef, endRef, &start.x, &end.x, &filter, polys.data(), &count,
                                           kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // Detour also succeeds when it only got close to the goal, so the last polygon is compared
    // with the wanted one too.
    const bool partial =
        dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[static_cast<size_t>(count - 1)] != endRef;
    Vector3 goal = end;
    // The goal lies outside the last polygon reached, so it is replaced by that polygon's nearest
    // point.
    if (partial)
        w->query()->closestPointOnPoly(polys[static_cast<size_t>(count - 1)], &end.x, &goal.x, nullptr);
    std::vector<float> corners(kMaxCorners * 3);
    int cornerCount = 0;
    w->query()->findStraightPath(&start.x, &goal.x, polys.data(), count, corners.data(), nullptr, nullptr,
                                 &cornerCount, kMaxCorners);
    std::vector<Vector3> out;
    // Corners come as flat x, y, z triples: corner 2 is at indices 6 to 8.
    for (int i = 0; i < cornerCount; ++i)
        out.emplace_back(corners[static_cast<size_t>(i * 3)], corners[static_cast<size_t>(i * 3 + 1)],
                         corners[static_cast<size_t>(i * 3 + 2)]);
    if (out.empty()) return false;
    path.Set(std::move(out), partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete);
    return true;
}
