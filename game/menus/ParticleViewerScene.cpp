/*
 * Builds the particle viewer in code: a floor and pedestal, a gun, a canvas with labels and
 * buttons, and a ParticleMenu that ties them together. Each row of the effect table becomes an
 * inactive template plus an entry in the menu's list, which the menu later copies from. The
 * buttons call the menu's Navigate. A static initialiser registers Build under the generator name,
 * so a scene can ask for it without calling this class directly.
 */
#include "game/menus/ParticleViewerScene.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneGenerators.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/cars/PeripheryScenery.h"
#include "game/city/CityObjects.h"
#include "game/menus/ParticleMenu.h"

namespace {

using Scenery = PeripheryScenery;

// One effect: how it emits and looks.
struct Effect {
    const char* title;
    const char* description;
    bool weapon;
    bool additive;
    float rate, lifetime, speed, size, gravity, angle;
    Color start, end;
    Vector3 position, rotation;
};

// The table order is the browsing order. Rate times lifetime gives roughly how many particles are
// alive at once: 60 * 1.2 = 72 for the fire, but only about 3 for the muzzle flash. Positions are
// offsets from the spawn location, so the blood spray's (0, 1.2, 2) lands at (0, 1.4, 2). The end
// colours have zero alpha, for particles that fade out.
const Effect kEffects[] = {
    {"Camp Fire",
     "Flames licking upwards, fading from yellow to a dark red.",
     false,
     true,
     60,
     1.2f,
     2.0f,
     0.6f,
     -0.05f,
     12,
     {1.0f, 0.8f, 0.3f, 1},
     {0.6f, 0.1f, 0.0f, 0},
     {0, 0, 0},
     {-90, 0, 0}},
    {"Smoke",
     "A slow grey column that widens as it rises.",
     false,
     false,
     12,
     5.0f,
     1.0f,
     1.2f,
     -0.02f,
     15,
     {0.5f, 0.5f, 0.5f, 0.7f},
     {0.3f, 0.3f, 0.3f, 0},
     {0, 0, 0},
     {-90, 0, 0}},
    {"Sparks",
     "Hot sparks thrown up and falling back.",
     false,
     true,
     80,
     1.0f,
     6.0f,
     0.12f,
     1.0f,
     35,
     {1.0f, 0.9f, 0.5f, 1},
     {1.0f, 0.4f, 0.1f, 0},
     {0, 0.2f, 0},
     {-90, 0, 0}},
    {"Muzzle Flash",
     "The short burst at the barrel of a fired gun.",
     true,
     true,
     40,
     0.08f,
     8.0f,
     0.5f,
     0.0f,
     20,
     {1.0f, 0.85f, 0.4f, 1},
     {1.0f, 0.4f, 0.1f, 0},
     {0.9f, 1.2f, 0},
     {0, 90, 0}},
    {"Blood Spray",
     "A hit: a red spray from the wound.",
     true,
     false,
     50,
     0.6f,
     4.0f,
     0.15f,
     1.0f,
     25,
     {0.6f, 0.0f, 0.0f, 1},
     {0.3f, 0.0f, 0.0f, 0},
     {0, 1.2f, 2.0f},
     {0, 0, 0}},
};

// Makes one effect under the holder. The template's own active flag is left alone and only the
// holder is off, so a copy made outside the holder is active and plays.
GameObject* Template(GameObject* holder, const Effect& e) {
    GameObject* go = CityObjects::Make(e.title, holder);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->emissionRate = e.rate;
    ps->startLifetime = e.lifetime;
    ps->startSpeed = e.speed;
    ps->startSize = e.size;
    ps->gravityModifier = e.gravity;
    ps->shapeAngle = e.angle;
    ps->shapeRadius = 0.2f;
    ps->startColor = e.start;
    ps->endColor = e.end;
    // In world space, particles already emitted stay where they are instead of moving with the
    // object.
    ps->simulationSpace = ParticleSystemSimulationSpace::World;
    // Each template gets its own material, named after its title, so changing one effect's look
    // leaves the others alone.
    Material* m = World::current().CreateAsset<Material>(
        Shader::Find(e.additive ? "Particles/Additive" : "Particles/Alpha Blended"));
    m->SetName(std::string(e.title) + " Particles");
    ps->material = m;
    return go;
}

// Positions are relative to the gun object. The parts overlap to leave no gap: with unit cubes the
// barrel spans x from -0.15 to 0.85 and the body from -0.45 to 0.05.
void AddGun(GameObject* gun) {
    const Color metal(0.18f, 0.18f, 0.2f, 1);
    Scenery::Shape("Barrel", gun, "Cube", Vector3(0.35f, 1.2f, 0), Vector3(1.0f, 0.12f, 0.12f), metal);
    Scenery::Shape("Body", gun, "Cube", Vector3(-0.2f, 1.15f, 0), Vector3(0.5f, 0.25f, 0.18f), metal);
    Scenery::Shape("Grip", gun, "Cube", Vector3(-0.3f, 0.95f, 0), Vector3(0.14f, 0.35f, 0.14f), metal);
}

}  // namespace

// Appends the top-level objects to roots and leaves what is already there. Children such as the
// gun parts and templates are reached through their parents.
void ParticleViewerScene::Build(std::vector<GameObject*>& roots) {
    roots.push_back(Scenery::Floor("Floor", 30, 30, 0.0f, Color(0.2f, 0.21f, 0.24f, 1)));
    GameObject* pedestal = Scenery::Shape("Pedestal", nullptr, "Cylinder", Vector3(0, 0.1f, 0),
                                          Vector3(2.0f, 0.1f, 2.0f), Color(0.4f, 0.4f, 0.42f, 1), true);
    roots.push_back(pedestal);
    GameObject* spawn = CityObjects::Make("Spawn Location", nullptr, Vector3(0, 0.2f, 0));
    roots.push_back(spawn);
    // The templates stay inactive; the viewer shows an active copy of one at a time.
    GameObject* templates = CityObjects::Make("Effect Templates", nullptr);
    // Switched off before the templates are added below, so none of them is ever active in the
    // scene.
    templates->SetActive(false);
    roots.push_back(templates);
    GameObject* gun = CityObjects::Make("Gun", nullptr, Vector3(-0.5f, 0, 0));
    AddGun(gun);
    roots.push_back(gun);

    Canvas* canvas = Scenery::ScreenCanvas("Particle Viewer");
    roots.push_back(canvas->gameObject());
    GameObject* host = GameObject::Create("Particle Menu");
    roots.push_back(host);
    // The menu reads its fields in Start, which runs on a later frame, so they can be filled after
    // the component is added but must be complete when Build returns.
    auto* menu = host->AddComponent<ParticleMenu>();
    for (const Effect& e : kEffects) {
        ParticleExamples example;
        example.title = e.title;
        example.description = e.description;
        example.isWeaponEffect = e.weapon;
        example.particleSystemGO = Template(templates, e);
        example.particlePosition = e.position;
        example.particleRotation = e.rotation;
        menu->particleSystems.push_back(example);
    }
    menu->gunSceneObject = gun;
    menu->spawnLocation = spawn->transform();
    // The labels start empty because Navigate writes their text when the first example is shown.
    menu->title =
        Scenery::Label(canvas, "Title", "", Vector2(0.5f, 1.0f), Vector2(0, -40), Vector2(700, 40), 28);
    menu->description =
        Scenery::Label(canvas, "Description", "", Vector2(0.5f, 1.0f), Vector2(0, -80), Vector2(900, 30), 18);
    menu->navigationDetails =
        Scenery::Label(canvas, "Navigation", "", Vector2(0.5f, 0.0f), Vector2(0, 50), Vector2(200, 30), 18);
    // The buttons hold a checked reference instead of a raw pointer, so a click after the menu is
    // destroyed does nothing.
    Ref<ParticleMenu> viewer = menu;
    Scenery::ScreenButton(canvas, "<", Vector2(0.5f, 0.0f), Vector2(-150, 50), Vector2(80, 50), [viewer] {
        if (viewer) viewer->Navigate(-1);
    });
    Scenery::ScreenButton(canvas, ">", Vector2(0.5f, 0.0f), Vector2(150, 50), Vector2(80, 50), [viewer] {
        if (viewer) viewer->Navigate(1);
    });
}

namespace {

// Nothing reads this constant; it exists so that the registration runs during static
// initialisation. The generator ignores its JSON argument.
[[maybe_unused]] const bool kRegistered = SceneGenerators::Register(
    ParticleViewerScene::kGenerator,
    [](const nlohmann::json&, std::vector<GameObject*>& roots) { ParticleViewerScene::Build(roots); });

}  // namespace
