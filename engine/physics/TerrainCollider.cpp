/*
 * Samples terrain heights into a Bullet height field whose low X and Z corner sits at the object's
 * origin. shapeKey gathers the inputs the shape is built from, so a change in them can be noticed
 * by comparing keys. BuildShape also stores offset_, which shapeCenter returns, so the centre is
 * current only after a build.
 */
#include "engine/physics/TerrainCollider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/BulletConvert.h"

REGISTER_COMPONENT(TerrainCollider, Collider) {
    FIELDS(terrainData);
}

namespace {

// A height field that owns its samples (Bullet only points at them).
class OwnedHeightfield : public btHeightfieldTerrainShape {
  public:
    // The base takes the pointer before heights_ is filled; this holds because moving a vector
    // hands over its buffer at the same address.
    OwnedHeightfield(int resolution, std::vector<float> heights, float lo, float hi)
        : btHeightfieldTerrainShape(resolution, resolution, heights.data(), lo, hi, 1, false),
          heights_(std::move(heights)) {}

  private:
    std::vector<float> heights_;
};

}  // namespace

Collider::ShapeKey TerrainCollider::shapeKey() const {
    const TerrainData* t = terrainData.get();
    if (!t) return {-1.0f};
    // The version is cut to 24 bits because a float holds integers exactly only up to 2^24; beyond
    // that, neighbouring versions could round to one key.
    return {static_cast<float>(t->GetInstanceID()),
            static_cast<float>(t->heightsVersion() & 0xFFFFFF),
            t->size().x,
            t->size().y,
            t->size().z,
            static_cast<float>(t->heightmapResolution())};
}

std::unique_ptr<btCollisionShape> TerrainCollider::BuildShape(const Vector3& scale) const {
    (void)scale;  // terrains are sized by their data, not by the transform's scale
    const TerrainData* t = terrainData.get();
    if (!t) {
        WarnOnce("has no terrain data; it collides with nothing");
        return nullptr;
    }
    // At least two samples a side, so that res - 1 below is never zero.
    int res = std::max(2, t->heightmapResolution());
    Vector3 size = t->size();
    std::vector<float> heights(static_cast<size_t>(res) * static_cast<size_t>(res), 0.0f);
    for (int z = 0; z < res; ++z)
        for (int x = 0; x < res; ++x) heights[static_cast<size_t>(z * res + x)] = t->GetHeight(x, z);
    auto [lo, hi] = std::minmax_element(heights.begin(), heights.end());
    float minH = *lo, maxH = std::max(*hi, *lo + 1e-3f);
    // Bullet centres the field on its bounds; our terrain starts at the object's origin.
    offset_ = Vector3(size.x * 0.5f, (minH + maxH) * 0.5f, size.z * 0.5f);
    auto shape = std::make_unique<OwnedHeightfield>(res, std::move(heights), minH, maxH);
    // Samples sit one unit apart until scaled: 33 across 100 units gives 100 / 32 = 3.125. Heights
    // are used as they are, hence 1 for Y.
    shape->setLocalScaling(
        btVector3(size.x / static_cast<float>(res - 1), 1.0f, size.z / static_cast<float>(res - 1)));
    return shape;
}
