/*
 * Turns the city parameters into a ground plan around the origin: road centre lines, the blocks
 * between them, and the quay, water and apron outside the grid. Plan fills the road lines first
 * because the blocks, Road and OnRoad all read them. Block kinds come from a seeded hash, so equal
 * parameters give equal cities.
 */
#include "game/city/CityLayout.h"

CityLayout CityLayout::Plan(const CityParameters& p) {
    CityLayout l;
    l.params = p;
    const int n = p.blocksPerSide;
    const float half = p.extent() * 0.5f;
    const float rw = p.roadWidth();
    // n blocks need n + 1 roads; the first road's outer edge lands on -half.
    for (int k = 0; k <= n; ++k) l.roadLines.push_back(-half + rw * 0.5f + static_cast<float>(k) * p.pitch());
    l.grid = {-half, -half, half, half};
    l.quay = {-half, -half - p.harbourWidth, half, -half};
    l.water = {-half - 200.0f, l.quay.minZ - 400.0f, half + 200.0f + 260.0f, l.quay.minZ};
    l.apron = {half, -p.apronLength * 0.5f, half + 260.0f, p.apronLength * 0.5f};
    const int home = n / 2;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            CityBlock b;
            b.i = i;
            b.j = j;
            b.area = {l.roadLines[i] + rw * 0.5f, l.roadLines[j] + rw * 0.5f, l.roadLines[i + 1] - rw * 0.5f,
                      l.roadLines[j + 1] - rw * 0.5f};
            // Home is tested first so that the hash cannot make it a park; parkEvery is a divisor
            // and must not be zero.
            if (i == home && j == home)
                b.kind = CityBlockKind::Home;
            else if (l.Mix(i, j, 1) % static_cast<uint32_t>(p.parkEvery) == 0)
                b.kind = CityBlockKind::Park;
            l.blocks.push_back(b);
        }
    // Taken once blocks is full, since push_back may move the elements. With n = 5 the index is 2
    // * 5 + 2 = 12, the middle of 25. A copied layout would still point into the original's
    // blocks.
    l.homeBlock = &l.blocks[static_cast<size_t>(home * n + home)];
    return l;
}

CityRect CityLayout::Road(int k, bool alongZ) const {
    const float h = params.roadWidth() * 0.5f;
    const float c = roadLines[static_cast<size_t>(k)];
    return alongZ ? CityRect{c - h, grid.minZ, c + h, grid.maxZ}
                  : CityRect{grid.minX, c - h, grid.maxX, c + h};
}

// The slack keeps a block that merely shares an edge with a road from counting.
bool CityLayout::OnRoad(const CityRect& r, float slack) const {
    for (int k = 0; k < static_cast<int>(roadLines.size()); ++k)
        if (Road(k, true).Overlaps(r, slack) || Road(k, false).Overlaps(r, slack)) return true;
    return false;
}

uint32_t CityLayout::Mix(int i, int j, uint32_t salt) const {
    // A small integer hash (xorshift-multiply); only the seed and the inputs decide it.
    uint32_t h = params.seed * 0x9E3779B1u ^ static_cast<uint32_t>(i) * 0x85EBCA77u ^
                 static_cast<uint32_t>(j) * 0xC2B2AE3Du ^ salt * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}
