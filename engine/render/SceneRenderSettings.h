#pragma once

#include <nlohmann/json_fwd.hpp>

// Applies a scene file's "render" settings section to RenderSettings. Keys
// that are missing keep their values; a key of the wrong kind is named in a
// warning and skipped.
void ApplySceneRenderSettings(const nlohmann::json& settings);
