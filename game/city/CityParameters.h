#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// The numbers the city generator lays the city out from (the "city" generator's
// "params" in content/scenes/sandbox.json). The same numbers give the same city.
struct CityParameters {
    int blocksPerSide = 11;      // blocks along each axis of the square grid
    float blockSize = 130.0f;    // edge of a block, sidewalks included, metres
    int lanesPerDirection = 2;   // traffic lanes each way on every road
    float laneWidth = 3.5f;      // metres
    float sidewalkWidth = 4.0f;  // the raised ring round each block, metres
    int lotsPerSide = 3;         // building lots along each side of a block
    int minFloors = 2;           // lowest building
    int maxFloors = 18;          // highest building
    float floorHeight = 3.2f;    // metres per floor, also the window rows
    int parkEvery = 6;           // about one block in this many is a park
    float harbourWidth = 60.0f;  // quay between the southern road and the water, metres
    float apronLength = 420.0f;  // airport apron east of the city, along z, metres
    uint32_t seed = 1877;        // picks heights, materials and parks

    float roadWidth() const { return 2.0f * static_cast<float>(lanesPerDirection) * laneWidth; }
    float pitch() const { return blockSize + roadWidth(); }
    // Edge of the road grid, from the outer edge of the first road to that of the last.
    float extent() const { return static_cast<float>(blocksPerSide) * pitch() + roadWidth(); }

    // Reads `params`; a value that is missing, of the wrong kind or out of range gives one
    // error naming `scene` and the parameter, and its default is used.
    static CityParameters FromJson(const nlohmann::json& params, const std::string& scene);
};
