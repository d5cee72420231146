#pragma once

#include <nlohmann/json_fwd.hpp>

class ContentReader;

// Applies a scene file's "render" settings section to RenderSettings. Keys
// that are missing keep their values; a key of the wrong kind is one error
// through `reader`, naming the file and the key, and is skipped.
void ApplySceneRenderSettings(const nlohmann::json& settings, ContentReader& reader);
