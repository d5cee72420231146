/*
 * Turns a scene's navigation section into bake settings. FromJson starts from the defaults,
 * overwrites the fields whose keys are present and hands the result to Validate, which swaps
 * unusable numbers for defaults. Bad input leads to a warning and a default rather than to a
 * failure.
 */
#include "engine/navigation/NavMeshSettings.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/scene/ContentReader.h"
#include "engine/services/Debug.h"

namespace {

// A missing key leaves value as the caller set it, so the caller's default stands.
void ReadFloat(const nlohmann::json& section, const char* key, float& value) {
    auto it = section.find(key);
    if (it == section.end()) return;
    if (!ContentReader::ToFloat(*it, value)) {
        Debug::LogWarning(std::string("Navigation settings: '") + key + "' is not a number; keeping " +
                          std::to_string(value));
    }
}

// NaN fails the comparison as well and ends as -1, below the lowest value Validate accepts for
// either integer setting. Fractions are rounded: 47.6 becomes 48.
void ReadInt(const nlohmann::json& section, const char* key, int& value) {
    float f = static_cast<float>(value);
    ReadFloat(section, key, f);
    // Past int's range the value is refused; Validate() then reports it like any other.
    if (std::fabs(f) < static_cast<float>(std::numeric_limits<int>::max()))
        value = static_cast<int>(std::lround(f));
    else
        value = -1;
}

void Check(float& value, float lowest, float fallback, const char* key) {
    // The finite test is there for infinity, which would pass the lower bound; NaN fails both.
    if (std::isfinite(value) && value >= lowest) return;
    Debug::LogWarning(std::string("Navigation settings: '") + key + "' = " + std::to_string(value) +
                      " is out of range; using " + std::to_string(fallback));
    value = fallback;
}

}  // namespace

NavMeshSettings NavMeshSettings::FromJson(const nlohmann::json& section) {
    NavMeshSettings s;
    if (section.is_null()) return s;
    if (!section.is_object()) {
        Debug::LogWarning("Navigation settings: the section is not an object; using defaults");
        return s;
    }
    ReadFloat(section, "agentRadius", s.agentRadius);
    ReadFloat(section, "agentHeight", s.agentHeight);
    ReadFloat(section, "agentClimb", s.agentClimb);
    ReadFloat(section, "agentSlope", s.agentSlope);
    ReadFloat(section, "cellSize", s.cellSize);
    ReadFloat(section, "cellHeight", s.cellHeight);
    ReadInt(section, "tileSize", s.tileSize);
    ReadFloat(section, "minRegionArea", s.minRegionArea);
    ReadInt(section, "maxAgents", s.maxAgents);
    s.Validate();
    return s;
}

void NavMeshSettings::Validate() {
    const NavMeshSettings d;
    Check(agentRadius, 0.0f, d.agentRadius, "agentRadius");
    Check(agentHeight, 0.01f, d.agentHeight, "agentHeight");
    Check(agentClimb, 0.0f, d.agentClimb, "agentClimb");
    Check(agentSlope, 0.0f, d.agentSlope, "agentSlope");
    // Too steep a slope is clamped without a warning: 95 becomes 89, while -5 was already replaced
    // by 45 above.
    if (agentSlope > 89.0f) agentSlope = 89.0f;
    Check(cellSize, 0.01f, d.cellSize, "cellSize");
    Check(cellHeight, 0.01f, d.cellHeight, "cellHeight");
    Check(minRegionArea, 0.0f, d.minRegionArea, "minRegionArea");
    // Check works on floats, so the integers make a round trip: a tileSize of 8 is below 16 and
    // comes back as 128.
    float tile = static_cast<float>(tileSize);
    Check(tile, 16.0f, static_cast<float>(d.tileSize), "tileSize");
    tileSize = static_cast<int>(tile);
    float agents = static_cast<float>(maxAgents);
    Check(agents, 1.0f, static_cast<float>(d.maxAgents), "maxAgents");
    maxAgents = static_cast<int>(agents);
}
