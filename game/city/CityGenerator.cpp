/*
 * Turns a planned city layout into scene objects: ground slabs, colliders, meshes and terrain.
 * Generate plans the layout from the parameters, has the ground built and then lets CityContent
 * fill it. Most geometry is gathered in mesh batches and drawn once at the end, so filling comes
 * before drawing: the sidewalks share one batch, and the facades collect in districts_ until
 * DrawDistricts runs after the last block. Variety comes from hashing block and lot numbers
 * through the layout, so no random state is kept between steps.
 */
#include "game/city/CityGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshWalkable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Terrain.h"
#include "engine/scene/SceneGenerators.h"
#include "engine/terrain/TerrainData.h"
#include "game/city/CityContent.h"
#include "game/city/CityMaterials.h"
#include "game/city/CityMeshBatch.h"
#include "game/city/CityObjects.h"

namespace {

// Slabs hang down from their top surface: one with its top at 0.15 has its centre at -0.35 and its
// underside at -0.85.
constexpr float kSlabDepth = 1.0f;     // thickness of every ground slab
// Without the lift, paint and asphalt would lie in one plane and flicker against each other.
constexpr float kMarkingLift = 0.02f;  // lane paint sits this far above the asphalt
constexpr float kDashLength = 3.0f;
constexpr float kDashGap = 6.0f;
constexpr float kStripeWidth = 0.15f;
constexpr float kZebraDepth = 3.0f;  // crossing stripes run this far across the road end
constexpr float kZebraStripe = 0.6f;
constexpr float kBayWidth = 3.0f;  // one window bay of the facade texture
// Taken once from each lot's side, so a building stands 1 back from its lot's edge and two
// neighbours leave 2 between them.
constexpr float kAlley = 2.0f;
// Facades are drawn a district of this many blocks square at a time, one mesh per style: few
// draws, yet a district off screen is still culled as a whole.
constexpr int kDistrictBlocks = 2;  // walkable gap between neighbouring buildings
// Heights in the terrain data run from 0 to 1 and are scaled by this, so no hill rises above 2.5.
constexpr float kParkHillHeight = 2.5f;
// Samples per side, both edges included: 33 samples make 32 cells.
constexpr int kParkResolution = 33;
constexpr int kTreesPerPark = 10;

// Runs during static initialization, so the generator is known by its name before any scene asks
// for it.
const bool registered = SceneGenerators::Register(CityGenerator::kName, &CityGenerator::Generate);

}  // namespace

void CityGenerator::Generate(const nlohmann::json& params, std::vector<GameObject*>& roots) {
    (void)registered;
    // The layout and the materials are locals that both builders hold by reference, so they must
    // outlive the two calls below.
    const CityLayout layout = CityLayout::Plan(CityParameters::FromJson(params, kScene));
    CityMaterials materials;
    CityGenerator(layout, materials).Build(roots);
    CityContent(layout, materials).Build(roots);
}

GameObject* CityGenerator::Build(std::vector<GameObject*>& roots) {
    GameObject* city = CityObjects::Make("City", nullptr);
    roots.push_back(city);
    BuildRoads(city);
    GameObject* blocks = CityObjects::Make("Blocks", city);
    // Every sidewalk in one mesh: one draw for the whole city instead of one per block.
    CityMeshBatch sidewalks;
    // Blocks only add to the sidewalk batch and to districts_ here; their sidewalks and facades
    // become visible through the two draws that follow.
    for (const CityBlock& b : layout_.blocks) BuildBlock(b, blocks, sidewalks);
    CityObjects::Draw(blocks, sidewalks.Build(), materials_.sidewalk());
    // Has to wait for all blocks, because several blocks add to the same district.
    DrawDistricts(blocks);
    BuildHarbour(city);
    BuildAirport(city);
    return city;
}

GameObject* CityGenerator::Ground(const std::string& name, GameObject* parent, const CityRect& area,
                                  float top, Material* material, CityMeshBatch* shared) {
    GameObject* go = CityObjects::Make(name, parent, area.center(top - kSlabDepth * 0.5f));
    go->AddComponent<NavMeshWalkable>();
    // Left untagged like the roads: ground tagged "Stone" is an offence while the police watch, and the
    // player walks these slabs all the time.
    const Vector3 size(area.width(), kSlabDepth, area.depth());
    // Each slab keeps its own collider, even when its mesh goes into the shared batch.
    CityObjects::AddBox(go, Vector3::zero, size);
    if (shared) {
        // The shared mesh isn't drawn on this object, so the box is added at its place in the
        // city; the slab's own mesh below is built round the object's centre instead.
        shared->AddBox(area.center(top - kSlabDepth * 0.5f), size, 4.0f);
        return go;
    }
    CityMeshBatch batch;
    batch.AddBox(Vector3::zero, size, 4.0f);
    CityObjects::Draw(go, batch.Build(), material);
    return go;
}

void CityGenerator::BuildRoads(GameObject* city) {
    GameObject* roads = CityObjects::Make("Roads", city);
    roads->AddComponent<NavMeshWalkable>();
    CityMeshBatch asphalt, paint;
    const CityParameters& p = layout_.params;
    const float rw = p.roadWidth();
    const int count = static_cast<int>(layout_.roadLines.size());
    for (int k = 0; k < count; ++k)
        for (bool alongZ : {true, false}) {
            const CityRect r = layout_.Road(k, alongZ);
            // Crossing roads overlap at the crossings; their tops are level, so the overlap is harmless.
            const Vector3 size(r.width(), kSlabDepth, r.depth());
            // Half the slab depth below zero puts the road's top exactly at height 0, the level
            // the marking lift and the curb height count from.
            CityObjects::AddBox(roads, r.center(-kSlabDepth * 0.5f), size);
            asphalt.AddBox(r.center(-kSlabDepth * 0.5f), size, 8.0f);
        }
    // Lane lines: dashed between lanes of one direction, solid double in the middle; none across crossings.
    for (int k = 0; k < count; ++k)
        for (int b = 0; b + 1 < count; ++b) {
            // The stretch runs between two crossings and leaves out half a road and the zebra at
            // each end. With lines at 0 and 100 and a road 14 wide, it goes from 10 to 90.
            const float from = layout_.roadLines[b] + rw * 0.5f + kZebraDepth;
            const float to = layout_.roadLines[b + 1] - rw * 0.5f - kZebraDepth;
            const float c = layout_.roadLines[k];
            // Two lanes per direction give lines -1, 0 and 1, where 0 is the middle; one lane per
            // direction gives the middle line alone.
            for (int lane = -p.lanesPerDirection + 1; lane < p.lanesPerDirection; ++lane) {
                const float offset = static_cast<float>(lane) * p.laneWidth;
                const bool middle = lane == 0;
                // The middle line steps over the whole stretch and so is painted in one pass,
                // while dashes start every 9. A stretch with no length left gets no paint.
                for (float s = from; s < to; s += middle ? to - from : kDashLength + kDashGap) {
                    const float e = middle ? to : std::min(s + kDashLength, to);
                    const float w = middle ? kStripeWidth * 2.0f : kStripeWidth;
                    // One set of road lines serves both directions, so swapping x and z paints the
                    // matching stretch of the crossing road.
                    paint.AddQuad(c + offset - w, s, c + offset + w, e, kMarkingLift);  // along z
                    paint.AddQuad(s, c + offset - w, e, c + offset + w, kMarkingLift);  // along x
                }
            }
            // Zebra stripes at both ends of this stretch, on both roads.
            for (float end : {from - kZebraDepth, to}) {
                // Stripes and gaps are both 0.6 wide, starting 0.5 in from the road's edge, and a
                // stripe that would reach the far edge is left out. A road 14 wide centred on 0
                // gets eleven, the last from 5.5 to 6.1.
                for (float x = c - rw * 0.5f + 0.5f; x + kZebraStripe < c + rw * 0.5f;
                     x += kZebraStripe * 2.0f) {
                    paint.AddQuad(x, end, x + kZebraStripe, end + kZebraDepth, kMarkingLift);
                    paint.AddQuad(end, x, end + kZebraDepth, x + kZebraStripe, kMarkingLift);
                }
            }
        }
    CityObjects::Draw(roads, asphalt.Build(), materials_.asphalt());
    GameObject* markings = CityObjects::Make("Road Markings", roads);
    // Paint is only a mesh: it gets no collider, so the asphalt below carries whatever stands
    // there.
    CityObjects::Draw(markings, paint.Build(), materials_.marking());
}

void CityGenerator::BuildBlock(const CityBlock& block, GameObject* parent, CityMeshBatch& sidewalks) {
    const std::string name = "Block " + std::to_string(block.i) + "-" + std::to_string(block.j);
    GameObject* go = CityObjects::Make(name, parent);
    // The slab covers the whole block, under buildings and parks too. The material isn't used
    // while a shared batch is given; Build draws that batch with the same one.
    Ground("Sidewalk", go, block.area, kCurbHeight, materials_.sidewalk(), &sidewalks);
    switch (block.kind) {
        case CityBlockKind::Buildings:
            BuildBuildings(block, go);
            break;
        case CityBlockKind::Park:
            BuildPark(block, go);
            break;
        case CityBlockKind::Home:
            BuildHome(block, go);
            break;
    }
}

void CityGenerator::BuildBuildings(const CityBlock& block, GameObject* blockObj) {
    const CityParameters& p = layout_.params;
    GameObject* buildings = CityObjects::Make("Buildings", blockObj);
    // Integer division groups the blocks: columns 0 and 1 fall in district 0, columns 2 and 3 in
    // district 1. The first block of a district creates its entry.
    auto& styles = districts_[{block.i / kDistrictBlocks, block.j / kDistrictBlocks}];
    // Later blocks of the same district find the list at full size already, so the resize leaves
    // their neighbours' gathered facades alone.
    styles.resize(CityMaterials::kFacadeStyles);
    // Width stands for both directions here, so the lots only fit a square block.
    const float inner = block.area.width() - 2.0f * p.sidewalkWidth;
    const float lot = inner / static_cast<float>(p.lotsPerSide);
    for (int a = 0; a < p.lotsPerSide; ++a)
        for (int b = 0; b < p.lotsPerSide; ++b) {
            // The middle of a large block is a courtyard: the outer ring of lots is enough for the street.
            const bool courtyard =
                p.lotsPerSide > 2 && a > 0 && b > 0 && a < p.lotsPerSide - 1 && b < p.lotsPerSide - 1;
            // With four lots per side the inner four stay empty and twelve are built; with one or
            // two per side nothing is skipped.
            if (courtyard) continue;
            // The factor 16 keeps the lots of neighbouring blocks on different hash inputs as long
            // as a block has at most 16 lots per side. The last argument differs from the one used
            // for parks and trees.
            const uint32_t h = layout_.Mix(block.i * 16 + a, block.j * 16 + b, 2);
            // The +1 makes the top count reachable: 2 to 12 floors gives a remainder of 0 to 10.
            // The range needs maxFloors to be at least minFloors.
            const int floors =
                p.minFloors + static_cast<int>(h % static_cast<uint32_t>(p.maxFloors - p.minFloors + 1));
            const float height = static_cast<float>(floors) * p.floorHeight;
            const float x = block.area.minX + p.sidewalkWidth + (static_cast<float>(a) + 0.5f) * lot;
            const float z = block.area.minZ + p.sidewalkWidth + (static_cast<float>(b) + 0.5f) * lot;
            const Vector3 size(lot - kAlley, height, lot - kAlley);
            const Vector3 center(x, kCurbHeight + height * 0.5f, z);
            CityObjects::AddBox(buildings, center, size);
            // The style comes from the same hash shifted by eight bits, so one hash settles both
            // the height and the look.
            styles[(h >> 8) % CityMaterials::kFacadeStyles].AddFacadeBox(center, size, kBayWidth,
                                                                         p.floorHeight);
        }
}

void CityGenerator::DrawDistricts(GameObject* parent) {
    for (auto& [district, styles] : districts_)
        for (int s = 0; s < static_cast<int>(styles.size()); ++s) {
            // A district may have no building of some style, and then it gets no object for it.
            if (styles[static_cast<size_t>(s)].empty()) continue;
            GameObject* facade =
                CityObjects::Make("Facades " + std::to_string(district.first) + "-" +
                                      std::to_string(district.second) + " " + std::to_string(s),
                                  parent);
            CityObjects::Draw(facade, styles[static_cast<size_t>(s)].Build(), materials_.facade(s));
        }
    districts_.clear();
}

void CityGenerator::BuildPark(const CityBlock& block, GameObject* blockObj) {
    const CityParameters& p = layout_.params;
    const float inner = block.area.width() - 2.0f * p.sidewalkWidth;
    // The park's origin is the low corner of the area inside the sidewalk, not its centre; the
    // tree positions below count from it.
    GameObject* park = CityObjects::Make(
        "Park", blockObj,
        Vector3(block.area.minX + p.sidewalkWidth, kCurbHeight, block.area.minZ + p.sidewalkWidth));
    park->AddComponent<NavMeshWalkable>();
    park->SetTag("Dirt");
    auto* data = World::current().CreateAsset<TerrainData>();
    data->SetHeightmapResolution(kParkResolution);
    data->SetSize(Vector3(inner, kParkHillHeight, inner));
    TerrainData::Heights heights(kParkResolution, std::vector<float>(kParkResolution));
    // Shifts the waves by 0 to 6.27, nearly a full turn, so that parks differ while the same block
    // keeps its hills.
    const float phase = static_cast<float>(layout_.Mix(block.i, block.j, 3) % 628) / 100.0f;
    for (int z = 0; z < kParkResolution; ++z)
        for (int x = 0; x < kParkResolution; ++x) {
            // Dividing by one less than the resolution makes the last sample exactly 1, so the far
            // edge comes down to the sidewalk as well.
            const float u = static_cast<float>(x) / (kParkResolution - 1);
            const float v = static_cast<float>(z) / (kParkResolution - 1);
            // Gentle hills that come down to the sidewalk at the edges.
            const float edge = std::sin(u * Mathf::PI) * std::sin(v * Mathf::PI);
            // Stays between 0 and 1, as does the edge factor, which keeps their product inside the
            // height range.
            const float hills = 0.5f + 0.5f * std::sin(u * 6.0f + phase) * std::cos(v * 5.0f - phase);
            heights[static_cast<size_t>(z)][static_cast<size_t>(x)] = edge * hills;
        }
    data->SetHeights(0, 0, heights);
    auto* terrain = park->AddComponent<Terrain>();
    terrain->terrainData = data;
    terrain->materialTemplate = materials_.grass();
    // The collider shares the drawn terrain's data, so what is seen and what is hit are the same
    // surface.
    park->AddComponent<TerrainCollider>()->terrainData = data;
    // Trees: a trunk that blocks and a crown, all in two meshes.
    GameObject* trees = CityObjects::Make("Trees", blockObj);
    CityMeshBatch trunks, crowns;
    for (int t = 0; t < kTreesPerPark; ++t) {
        const uint32_t h = layout_.Mix(block.i * 64 + t, block.j, 4);
        // Keeps trees 6 clear of the park's edges: with an inner side of 82 they land between 6
        // and just under 76. Higher bits of the same hash place z.
        const float x =
            park->transform()->position().x + 6.0f + static_cast<float>(h % 1000) / 1000.0f * (inner - 12.0f);
        const float z = park->transform()->position().z + 6.0f +
                        static_cast<float>((h >> 10) % 1000) / 1000.0f * (inner - 12.0f);
        // Needs the terrain data set above; the sampled height counts from the park's base, so the
        // curb is added.
        const float ground = kCurbHeight + terrain->SampleHeight(Vector3(x, 0, z));
        trunks.AddBox(Vector3(x, ground + 1.5f, z), Vector3(0.5f, 3.0f, 0.5f));
        // The crown spans 2.5 to 5.5 above the ground and covers the top half metre of the trunk.
        // Only the trunk gets a collider.
        crowns.AddBox(Vector3(x, ground + 4.0f, z), Vector3(3.5f, 3.0f, 3.5f));
        CityObjects::AddBox(trees, Vector3(x, ground + 1.5f, z), Vector3(0.5f, 3.0f, 0.5f));
    }
    CityObjects::Draw(trees, trunks.Build(), materials_.Solid("CityBark", Color(0.40f, 0.27f, 0.15f, 1)));
    GameObject* leaves = CityObjects::Make("Crowns", trees);
    CityObjects::Draw(leaves, crowns.Build(), materials_.Solid("CityLeaves", Color(0.18f, 0.45f, 0.17f, 1)));
}

void CityGenerator::BuildHome(const CityBlock& block, GameObject* blockObj) {
    // The house stands at the back of the block; the front is the car park (see CityContent).
    const Vector3 c = block.area.center();
    const float back = block.area.maxZ - layout_.params.sidewalkWidth - 10.0f;
    GameObject* home = CityObjects::Make("Home", blockObj);
    CityMeshBatch walls;
    const Vector3 size(16.0f, 7.0f, 12.0f);
    // The back wall lies on the line above and the house extends 12 from it towards low z, where
    // the door is.
    const Vector3 center(c.x, kCurbHeight + size.y * 0.5f, back - size.z * 0.5f);
    walls.AddFacadeBox(center, size, kBayWidth, 3.5f);
    CityObjects::AddBox(home, center, size);
    CityObjects::Draw(home, walls.Build(), materials_.facade(2));
    // Half the door's thickness in front of the wall, so its back face touches the wall; 1.1 up is
    // half its height, so it stands on the sidewalk.
    CityObjects::Block("Home Door", home, Vector3(c.x, kCurbHeight + 1.1f, center.z - size.z * 0.5f - 0.05f),
                       Vector3(1.4f, 2.2f, 0.1f), materials_.Solid("CityDoor", Color(0.45f, 0.20f, 0.10f, 1)),
                       true);
}

void CityGenerator::BuildHarbour(GameObject* city) {
    GameObject* harbour = CityObjects::Make("Harbour", city);
    Ground("Quay", harbour, layout_.quay, 0.0f, materials_.apron());
    // The sea: a flat surface below the quay's edge, tagged for splashes and swimming.
    GameObject* sea = CityObjects::Make("Sea", harbour, layout_.water.center(-1.2f));
    sea->SetTag("Water");
    CityMeshBatch surface;
    const CityRect& w = layout_.water;
    // The object sits at the water's centre, so the surface is laid out evenly round its own
    // origin.
    surface.AddQuad(-w.width() * 0.5f, -w.depth() * 0.5f, w.width() * 0.5f, w.depth() * 0.5f, 0.0f, 10.0f);
    CityObjects::Draw(sea, surface.Build(), materials_.water());
    // Centred 2 down and 4 high, so the box's top is level with the drawn surface.
    CityObjects::AddBox(sea, Vector3(0, -2.0f, 0), Vector3(w.width(), 4.0f, w.depth()), true);
    // A row of warehouses along the quay, well clear of the road.
    CityMeshBatch sheds;
    GameObject* warehouses = CityObjects::Make("Warehouses", harbour);
    const float z = layout_.quay.minZ + 16.0f;
    // Centres are 140 apart and sheds 40 long, leaving gaps of 100. The end of the quay stays
    // free: one 500 long gets two sheds, at 60 and 200, and one of 260 or less gets none.
    for (float x = layout_.quay.minX + 60.0f; x < layout_.quay.maxX - 200.0f; x += 140.0f) {
        const Vector3 center(x, 5.0f, z), size(40.0f, 10.0f, 20.0f);
        sheds.AddFacadeBox(center, size, 6.0f, 5.0f);
        CityObjects::AddBox(warehouses, center, size);
    }
    CityObjects::Draw(warehouses, sheds.Build(), materials_.facade(1));
}

void CityGenerator::BuildAirport(GameObject* city) {
    GameObject* airport = CityObjects::Make("Airport", city);
    Ground("Apron", airport, layout_.apron, 0.0f, materials_.apron());
    GameObject* hangar = CityObjects::Make("Hangar", airport);
    // Leaves 10 between the hangar and the apron's high x edge and 25 to its high z edge. Half its
    // height up, it stands on the apron at 0.
    const Vector3 center(layout_.apron.maxX - 35.0f, 8.0f, layout_.apron.maxZ - 60.0f),
        size(50.0f, 16.0f, 70.0f);
    CityMeshBatch walls;
    walls.AddFacadeBox(center, size, 8.0f, 8.0f);
    CityObjects::AddBox(hangar, center, size);
    CityObjects::Draw(hangar, walls.Build(), materials_.facade(3));
}
