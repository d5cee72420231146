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
class Texture;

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
    bool receiveShadows = true;
    bool twoSided = false;  // shadow casters drawn with both faces
};

// A light as the lit shaders read it.
struct DrawLight {
    const Light* source = nullptr;
    Vector4 position;   // xyz, w = the light type
    Vector4 direction;  // xyz = forward, w = range
    Vector4 color;      // rgb = colour × intensity, w = cosine of half the spot angle
    Texture* cookie = nullptr;
    // World to cookie space: directional cookies tile over xy (one tile per
    // cookie size), spot cookies cover the cone after the divide by w.
    Matrix4x4 worldToCookie;
};

// A shadow map of the view: the casters as one light sees them. The sun's is
// an orthographic box fitted round the camera's view up to the quality's
// shadow distance; a spot light's is its cone; a point light's is six 90°
// cube faces side by side in one map (3 across, 2 up).
struct DrawShadow {
    int lightIndex = -1;  // into DrawList::lights; -1: no such shadows in this view
    Matrix4x4 view;       // world to light space
    Matrix4x4 projection;
    bool perspective = false;          // a spot or point light's
    std::vector<Matrix4x4> faceViews;  // a point light's faces: +X, -X, +Y, -Y, +Z, -Z (`view` is the first)
    int resolution = 0;                // texels per side
    float strength = 1.0f;
    bool soft = false;
    std::vector<DrawItem> casters;

    bool enabled() const { return lightIndex >= 0; }
};

// The sky drawn behind everything by cameras that clear to it.
struct DrawSky {
    Material* material = nullptr;  // null: no sky drawn (the clear colour shows)
    Shader* shader = nullptr;
    Color tint = Color::white;
    Vector3 sunDirection = Vector3(0, 1, 0);  // towards the sun
    Color sunColor = Color::white;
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
    int cookieLight = -1;           // the one light whose cookie the lit shaders apply (-1: none)
    DrawShadow shadow;              // the sun's
    DrawShadow spotShadow;          // the nearest spot light's that asks for shadows
    DrawShadow pointShadow;         // the nearest point light's that asks for shadows
    DrawSky sky;
    std::vector<DrawItem> items;
    std::vector<int> visibleRenderers;  // instance ids of the renderers that passed culling
};
