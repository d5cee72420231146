/*
 * Splits the world into square tiles on the XZ plane and turns the triangles near each tile into a
 * block of Detour data. Build lays out the grid, sorts triangles into per-tile lists and runs one
 * TileBaker over the tiles row by row. A tile goes from voxels through regions, contours and
 * polygons to packed bytes, and a step that fails or finds nothing yields an empty tile, which
 * Build leaves out. The tile and polygon limits are worked out last, from the tiles that were
 * kept.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/services/Debug.h"

namespace {

// Detour packs tile and polygon indices into 22 bits of a polygon reference.
constexpr int kRefBits = 22;
// With 14 of the 22 bits spent on 16384 tiles, 8 remain, enough for 256 polygons per tile.
constexpr int kMaxTileBits = 14;

struct Grid {
    float bmin[3];
    float bmax[3];
    int tileSize;  // voxels per tile edge
    int tilesX;
    int tilesZ;
    float tileWorld;  // metres per tile edge
};

// Recast objects must go back through their own free functions, not delete. The overloads let one
// deleter serve the different types held by RecastPtr.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// Smallest number of bits that can number this many items: 1 gives 0, 5 gives 3, 16384 gives 14.
// Build uses it for polygon counts as well as tiles.
int TileBitsFor(int tiles) {
    return static_cast<int>(std::ceil(std::log2(static_cast<double>(std::max(tiles, 1)))));
}

Grid MakeGrid(const NavMeshBuildInput& input, const NavMeshSettings& s) {
    Grid g{};
    // Only walkable triangles set the XZ extent, widened by the agent radius; obstacles far from
    // the floor add no tiles.
    Vector3 lo = input.walkableBounds().min() - Vector3(s.agentRadius, 0, s.agentRadius);
    Vector3 hi = input.walkableBounds().max() + Vector3(s.agentRadius, 0, s.agentRadius);
    // Obstacles only matter up to an agent's height above the highest floor.
    lo.y = std::min(lo.y, input.bounds().min().y) - s.cellHeight;
    // With the highest floor at 10 and an agent 2 high, a roof at 30 is cut off at 14 plus one
    // cell, which keeps the voxel columns short.
    hi.y = std::min(input.bounds().max().y, hi.y + s.agentHeight * 2.0f) + s.cellHeight;
    g.bmin[0] = lo.x, g.bmin[1] = lo.y, g.bmin[2] = lo.z;
    g.bmax[0] = hi.x, g.bmax[1] = hi.y, g.bmax[2] = hi.z;
    // At least one cell per axis, so that a floor without width still gets a tile.
    int cellsX = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / s.cellSize)));
    int cellsZ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / s.cellSize)));
    g.tileSize = s.tileSize;
    // Larger tiles when the world would need more tiles than a polygon reference can count.
    for (;;) {
        // Rounds up, so 130 cells in tiles of 64 give 3 tiles, the last one partly filled.
        g.tilesX = (cellsX + g.tileSize - 1) / g.tileSize;
        g.tilesZ = (cellsZ + g.tileSize - 1) / g.tileSize;
        if (TileBitsFor(g.tilesX * g.tilesZ) <= kMaxTileBits) break;
        // A 200 by 200 grid has 40000 tiles and needs 16 bits; doubling the edge leaves 100 by
        // 100, which fits in 14.
        g.tileSize *= 2;
    }
    // Taken after the loop, because the tile size may have grown there.
    g.tileWorld = static_cast<float>(g.tileSize) * s.cellSize;
    return g;
}

// Converts settings from world units to voxels. The bounds stay zero here; Bake fills them in on
// its own copy for each tile.
rcConfig MakeConfig(const NavMeshSettings& s, const Grid& g) {
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so voxel size never makes the agent
    // smaller or more able than asked. With cells 0.3 high, a height of 2 becomes 7 and a climb of
    // 0.5 becomes 1.
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(s.agentClimb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
    c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
    c.maxSimplificationError = 1.3f;
    // An area in square world units divided by the area of one cell: 2 with cells of 0.5 gives 8
    // cells.
    c.minRegionArea = static_cast<int>(s.minRegionArea / (c.cs * c.cs));
    c.mergeRegionArea = static_cast<int>(20.0f / (c.cs * c.cs));
    c.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    c.tileSize = g.tileSize;
    // Padding around the tile lets erosion and regions near a seam see the neighbour's geometry.
    // For a radius of 3 and a tile of 64 the border is 6 and the field is 76 voxels wide.
    c.borderSize = c.walkableRadius + 3;
    c.width = c.tileSize + c.borderSize * 2;
    c.height = c.tileSize + c.borderSize * 2;
    c.detailSampleDist = c.cs * 6.0f;
    c.detailSampleMaxError = c.ch;
    return c;
}

// Triangle indices per tile, each triangle listed in every tile its footprint (plus border) touches.
std::vector<std::vector<int>> BucketTriangles(const NavMeshBuildInput& input, const Grid& g, float border) {
    std::vector<std::vector<int>> buckets(static_cast<size_t>(g.tilesX * g.tilesZ));
    const auto& v = input.vertices();
    const auto& t = input.triangles();
    for (int tri = 0; tri < input.triangleCount(); ++tri) {
        float minX = 1e30f, maxX = -1e30f, minZ = 1e30f, maxZ = -1e30f;
        for (int k = 0; k < 3; ++k) {
            // Offset of the corner's x in the flat vertex array; z is two further on.
            size_t i = static_cast<size_t>(t[static_cast<size_t>(tri * 3 + k)]) * 3;
            minX = std::min(minX, v[i]), maxX = std::max(maxX, v[i]);
            minZ = std::min(minZ, v[i + 2]), maxZ = std::max(maxZ, v[i + 2]);
        }
        // With tiles of 10 from origin 0 and a border of 1, a triangle from x 8 to 9.5 reaches
        // floor(10.5 / 10) = 1 and so is listed in tiles 0 and 1.
        int x0 = static_cast<int>(std::floor((minX - border - g.bmin[0]) / g.tileWorld));
        int x1 = static_cast<int>(std::floor((maxX + border - g.bmin[0]) / g.tileWorld));
        int z0 = static_cast<int>(std::floor((minZ - border - g.bmin[2]) / g.tileWorld));
        int z1 = static_cast<int>(std::floor((maxZ + border - g.bmin[2]) / g.tileWorld));
        // A triangle wholly outside the grid ends up with its first tile after its last, so the
        // loops below skip it.
        x0 = std::max(x0, 0), z0 = std::max(z0, 0);
        x1 = std::min(x1, g.tilesX - 1), z1 = std::min(z1, g.tilesZ - 1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) buckets[static_cast<size_t>(z * g.tilesX + x)].push_back(tri);
    }
    return buckets;
}

// Recast area of each input triangle: walkable areas become 1..16 where the slope allows, the rest nothing.
std::vector<unsigned char> RecastAreas(const NavMeshBuildInput& input, float slopeDegrees) {
    // The smallest upward part a unit normal may have: about 0.707 for a limit of 45 degrees.
    const float minUp = std::cos(slopeDegrees * Mathf::Deg2Rad);
    const auto& v = input.vertices();
    const auto& t = input.triangles();
    // Obstacles, steep triangles and those without area keep RC_NULL_AREA. They are still
    // rasterized, so they block space without being walkable.
    std::vector<unsigned char> areas(static_cast<size_t>(input.triangleCount()), RC_NULL_AREA);
    for (int tri = 0; tri < input.triangleCount(); ++tri) {
        int area = input.areas()[static_cast<size_t>(tri)];
        if (area < 0) continue;
        const float* a = &v[static_cast<size_t>(t[static_cast<size_t>(tri * 3)]) * 3];
        const float* b = &v[static_cast<size_t>(t[static_cast<size_t>(tri * 3 + 1)]) * 3];
        const float* c = &v[static_cast<size_t>(t[static_cast<size_t>(tri * 3 + 2)]) * 3];
        Vector3 e0(b[0] - a[0], b[1] - a[1], b[2] - a[2]), e1(c[0] - a[0], c[1] - a[1], c[2] - a[2]);
        Vector3 n = Vector3::Cross(e0, e1);
        // Zero length means a degenerate triangle, which must not reach the division. The small
        // tolerance keeps a slope exactly at the limit from failing by rounding.
        float len = n.magnitude();
        // Two-sided: mesh colliders come with either winding.
        if (len > 0.0f && std::fabs(n.y) / len >= minUp - 1e-4f)
            areas[static_cast<size_t>(tri)] = static_cast<unsigned char>(area + 1);
    }
    return areas;
}

// Bakes single tiles from settings, triangle areas and a Recast context prepared once. It keeps
// references to the input, settings and grid, so these must outlive it.
class TileBaker {
  public:
    // Passing false to the context turns off Recast's logging and timers, so a failed step shows
    // up just as an empty tile.
    TileBaker(const NavMeshBuildInput& input, const NavMeshSettings& s, const Grid& g)
        : input_(input), settings_(s), grid_(g), cfg_(MakeConfig(s, g)), ctx_(false) {
        areas_ = RecastAreas(input, s.agentSlope);
    }

    const rcConfig& config() const { return cfg_; }

    // Detour tile data for tile (tx, tz); empty when the tile has no walkable polygon.
    std::vector<uint8_t> Bake(int tx, int tz, const std::vector<int>& tris, int& polys) {
        polys = 0;
        if (tris.empty()) return {};
        rcConfig cfg = cfg_;
        const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
        // The padded box of the tile: for tx 2, tiles of 10, a border of 1 and origin 0 it spans
        // 19 to 31. The vertical range is the same for all tiles, so heights are counted from one
        // base.
        cfg.bmin[0] = grid_.bmin[0] + static_cast<float>(tx) * grid_.tileWorld - border;
        cfg.bmin[1] = grid_.bmin[1];
        cfg.bmin[2] = grid_.bmin[2] + static_cast<float>(tz) * grid_.tileWorld - border;
        cfg.bmax[0] = grid_.bmin[0] + static_cast<float>(tx + 1) * grid_.tileWorld + border;
        cfg.bmax[1] = grid_.bmax[1];
        cfg.bmax[2] = grid_.bmin[2] + static_cast<float>(tz + 1) * grid_.tileWorld + border;

        RecastPtr<rcCompactHeightfield> chf(Voxelize(cfg, tris));
        if (!chf) return {};
        // Pulls the walkable area back by the agent radius, so the mesh describes where the
        // agent's centre may go. It has to come before the distance field and regions, which are
        // built from what remains.
        if (!rcErodeWalkableArea(&ctx_, cfg.walkableRadius, *chf)) return {};
        if (!rcBuildDistanceField(&ctx_, *chf)) return {};
        // The border size marks the padding as border regions, which keeps polygons from running
        // past the tile's edge.
        if (!rcBuildRegions(&ctx_, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return {};
        RecastPtr<rcContourSet> cset(rcAllocContourSet());
        if (!cset || !rcBuildContours(&ctx_, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
            return {};
        if (cset->nconts == 0) return {};
        RecastPtr<rcPolyMesh> pmesh(rcAllocPolyMesh());
        if (!pmesh || !rcBuildPolyMesh(&ctx_, *cset, cfg.maxVertsPerPoly, *pmesh)) return {};
        RecastPtr<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
        if (!dmesh || !rcBuildPolyMeshDetail(&ctx_, *pmesh, *chf, cfg.detailSampleDist,
                                             cfg.detailSampleMaxError, *dmesh))
            return {};
        // Detour numbers a tile's vertices in 16 bits and refuses 0xffff or more.
        if (pmesh->npolys == 0 || pmesh->nverts >= 0xffff) return {};
        for (int i = 0; i < pmesh->npolys; ++i) {
            // Undoes the shift by one from RecastAreas and gives each area its own flag bit:
            // Recast area 4 becomes area 3 with flag 8. Area 15 still fits the 16-bit flags.
            int area = std::max(0, static_cast<int>(pmesh->areas[i]) - 1);
            pmesh->areas[i] = static_cast<unsigned char>(area);
            pmesh->flags[i] = static_cast<unsigned short>(1u << area);
        }
        polys = pmesh->npolys;
        return Pack(*pmesh, *dmesh, tx, tz);
    }

  private:
    // Returns a compact heightfield that the caller owns, or null on failure. The solid
    // heightfield it comes from is freed on return.
    rcCompactHeightfield* Voxelize(const rcConfig& cfg, const std::vector<int>& tris) {
        RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
        if (!solid ||
            !rcCreateHeightfield(&ctx_, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
            return nullptr;
        std::vector<int> indices;
        std::vector<unsigned char> areas;
        indices.reserve(tris.size() * 3);
        areas.reserve(tris.size());
        const auto& t = input_.triangles();
        for (int tri : tris) {
            // The indices still point into the full vertex array, so no vertices are copied for a
            // tile.
            for (int k = 0; k < 3; ++k) indices.push_back(t[static_cast<size_t>(tri * 3 + k)]);
            areas.push_back(areas_[static_cast<size_t>(tri)]);
        }
        const int vertexCount = static_cast<int>(input_.vertices().size() / 3);
        if (!rcRasterizeTriangles(&ctx_, input_.vertices().data(), vertexCount, indices.data(), areas.data(),
                                  static_cast<int>(tris.size()), *solid, cfg.walkableClimb))
            return nullptr;
        // This filter can make spans walkable again, so it runs before the ledge filter, whose
        // result it would otherwise undo.
        rcFilterLowHangingWalkableObstacles(&ctx_, cfg.walkableClimb, *solid);
        rcFilterLedgeSpans(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&ctx_, cfg.walkableHeight, *solid);
        rcCompactHeightfield* chf = rcAllocCompactHeightfield();
        if (!chf) return nullptr;
        if (!rcBuildCompactHeightfield(&ctx_, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
            rcFreeCompactHeightfield(chf);
            return nullptr;
        }
        return chf;
    }

    // The agent sizes go in as world units here, unlike the voxel counts in the Recast config.
    // Detour calls its second tile axis y, so it receives tz.
    std::vector<uint8_t> Pack(const rcPolyMesh& pmesh, const rcPolyMeshDetail& dmesh, int tx, int tz) {
        dtNavMeshCreateParams p{};
        p.verts = pmesh.verts;
        p.vertCount = pmesh.nverts;
        p.polys = pmesh.polys;
        p.polyAreas = pmesh.areas;
        p.polyFlags = pmesh.flags;
        p.polyCount = pmesh.npolys;
        p.nvp = pmesh.nvp;
        p.detailMeshes = dmesh.meshes;
        p.detailVerts = dmesh.verts;
        p.detailVertsCount = dmesh.nverts;
        p.detailTris = dmesh.tris;
        p.detailTriCount = dmesh.ntris;
        p.walkableHeight = settings_.agentHeight;
        p.walkableRadius = settings_.agentRadius;
        p.walkableClimb = settings_.agentClimb;
        p.tileX = tx;
        p.tileY = tz;
        p.tileLayer = 0;
        // The polygon mesh bounds already have the border removed, so they match the tile itself.
        std::memcpy(p.bmin, pmesh.bmin, sizeof(p.bmin));
        std::memcpy(p.bmax, pmesh.bmax, sizeof(p.bmax));
        p.cs = cfg_.cs;
        p.ch = cfg_.ch;
        p.buildBvTree = true;
        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&p, &data, &size)) return {};
        // The bytes are copied so that the result frees itself, while Detour's own buffer goes
        // back through dtFree.
        std::vector<uint8_t> out(data, data + size);
        dtFree(data);
        return out;
    }

    const NavMeshBuildInput& input_;
    const NavMeshSettings& settings_;
    const Grid& grid_;
    rcConfig cfg_;
    rcContext ctx_;
    std::vector<unsigned char> areas_;
};

}  // namespace

bool NavMeshBuilder::Build(const NavMeshBuildInput& input, const NavMeshSettings& settings, NavMeshData& out,
                           const Progress& progress) {
    out = NavMeshData();
    if (!input.hasWalkable()) return false;
    const Grid grid = MakeGrid(input, settings);
    TileBaker baker(input, settings, grid);
    // Must equal the padding that Bake adds, or triangles in a tile's border would be missing from
    // its list.
    const float border = static_cast<float>(baker.config().borderSize) * settings.cellSize;
    auto buckets = BucketTriangles(input, grid, border);
    int maxPolys = 1;
    for (int tz = 0; tz < grid.tilesZ; ++tz)
        for (int tx = 0; tx < grid.tilesX; ++tx) {
            int polys = 0;
            auto tile = baker.Bake(tx, tz, buckets[static_cast<size_t>(tz * grid.tilesX + tx)], polys);
            // Empty tiles are reported too, so the count reaches the total. In a grid 4 wide, tx 2
            // in row 1 reports 7.
            if (progress) progress(tz * grid.tilesX + tx + 1, grid.tilesX * grid.tilesZ);
            if (tile.empty()) continue;
            out.tiles.push_back(std::move(tile));
            out.polygonCount += polys;
            maxPolys = std::max(maxPolys, polys);
        }
    if (out.tiles.empty()) return false;
    // Counts kept tiles, not grid cells: 300 tiles need 9 bits and 200 polygons need 8, and 17
    // fits in 22.
    const int tileBits = TileBitsFor(static_cast<int>(out.tiles.size()));
    const int polyBits = TileBitsFor(maxPolys);
    if (tileBits + polyBits > kRefBits) {
        Debug::LogError("Navigation bake: " + std::to_string(out.tiles.size()) + " tiles of up to " +
                        std::to_string(maxPolys) + " polygons do not fit a mesh; lower tileSize");
        out = NavMeshData();
        return false;
    }
    // Tile positions were measured from this corner, so the mesh must use the same origin.
    std::memcpy(out.params.orig, grid.bmin, sizeof(out.params.orig));
    out.params.tileWidth = grid.tileWorld;
    out.params.tileHeight = grid.tileWorld;
    out.params.maxTiles = 1 << tileBits;
    out.params.maxPolys = 1 << polyBits;
    return true;
}
