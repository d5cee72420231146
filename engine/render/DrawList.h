#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"

class Light;
class Material;
class Mesh;
class Object;
class Shader;

// One mesh drawn with one material: everything a back end needs, nothing it
// has to look up in the scene.
struct DrawItem {
    Mesh* mesh = nullptr;
    Matrix4x4 model;
    Material* material = nullptr;
    Shader* shader = nullptr;
    int queue = 0;          // the material's render queue, the first sort key
    float distance = 0.0f;  // from the camera to the item's centre; transparent items sort far to near
    Color tint = Color::white;
    const Object* source = nullptr;  // the component it came from (null for Graphics::DrawMesh)
};

// A light as the lit shaders read it.
struct DrawLight {
    const Light* source = nullptr;
    Vector4 position;   // xyz, w = the light type
    Vector4 direction;  // xyz = forward, w = range
    Vector4 color;      // rgb = colour × intensity, w = cosine of half the spot angle
};

// The scene-wide values every lit or fogged shader reads.
struct DrawEnvironment {
    Color ambient;  // ambient light × its intensity
    Color fogColor;
    Vector4 fogParams;  // x = fog mode (0 off), y = density, z = start, w = end
    float time = 0.0f;
};

// What one camera draws this frame, culled and in drawing order: opaque
// queues first (grouped by shader and material), then transparent ones far to
// near. Built by DrawListBuilder, drawn by a RenderBackend.
struct DrawList {
    Camera* camera = nullptr;
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 eye;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color background;  // the clear colour (the sky's tint with a skybox)
    DrawEnvironment environment;
    std::vector<DrawLight> lights;  // directional first, then nearest first, within the quality budget
    std::vector<DrawItem> items;
    std::vector<int> visibleRenderers;  // instance ids of the renderers that passed culling
};
