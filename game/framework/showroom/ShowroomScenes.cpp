/*
 * Builds the showroom scenes from simple shapes, choosing the room by a kind name. Each room
 * builder first calls Stage for the floor, turntable and handler, then makes containers of models
 * on the turntable, gives them to the handler and adds the controls. The containers must be set
 * before the handler starts, since it gathers its models then. Top-level objects are handed back
 * through `roots`. The same entry point serves the registered scene generator and direct callers.
 */
#include "game/framework/showroom/ShowroomScenes.h"

#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneGenerators.h"
#include "engine/services/Debug.h"
#include "engine/ui/Canvas.h"
#include "game/cars/PeripheryScenery.h"
#include "game/city/CityObjects.h"
#include "game/framework/showroom/BuildingsShowHandler.h"
#include "game/framework/showroom/CharactersShowHandler.h"
#include "game/framework/showroom/FurnitureShowHandler.h"
#include "game/framework/showroom/MilitaryVehiclesShowHandler.h"
#include "game/framework/showroom/Rotator.h"
#include "game/framework/showroom/carpack/CarShowHandler.h"
#include "game/framework/showroom/sportscarpack/CarShowHandler.h"

namespace {

using Scenery = PeripheryScenery;

// Degrees per second the turntable turns the shown model.
const Vector3 kTurntableSpin(0.0f, 20.0f, 0.0f);
const Color kFloor(0.32f, 0.33f, 0.35f, 1.0f);
const Color kTyre(0.08f, 0.08f, 0.08f, 1.0f);
const Color kPalette[] = {{0.70f, 0.12f, 0.10f, 1}, {0.15f, 0.35f, 0.65f, 1}, {0.85f, 0.70f, 0.15f, 1},
                          {0.25f, 0.45f, 0.20f, 1}, {0.55f, 0.55f, 0.58f, 1}, {0.45f, 0.28f, 0.15f, 1}};

// Wraps round the palette, so callers may add offsets freely: with six colours, Pick(6) is the
// first again. Indices are expected to be zero or more.
Color Pick(int i) {
    return kPalette[static_cast<size_t>(i) % std::size(kPalette)];
}

// Measurements of one vehicle, from which the placing of body, wheels and wings is worked out.
struct VehicleShape {
    const char* name;
    Vector3 body;  // width, height, length
    // Any other number is treated as none and gives the vehicle wings and a tail.
    int wheels;    // 4, 2 or none
    // Also the height of the body's underside above the floor, which is why a plane without wheels
    // has one too.
    float wheelRadius;
};

// A body with its wheels under the names the vehicle handlers spin.
GameObject* Vehicle(GameObject* container, const VehicleShape& shape, int colour) {
    // A direct child of the container, and therefore one entry in the handler's list; the parts
    // below it are not listed.
    GameObject* root = CityObjects::Make(shape.name, container);
    const float r = shape.wheelRadius;
    // Puts the underside at axle height: the Scout Bike, with radius 0.35 and body height 0.6, has
    // its centre at 0.65.
    Scenery::Shape("Body", root, "Cube", Vector3(0, r + shape.body.y * 0.5f, 0), shape.body, Pick(colour));
    // Two wheels stand on the centre line, four at the body's sides.
    const float x = shape.wheels == 2 ? 0.0f : shape.body.x * 0.5f;
    // Axles sit 35 percent of the length from the middle: 1.54 each way for a body 4.4 long.
    const float z = shape.body.z * 0.35f;
    struct Wheel {
        const char* name;
        float side, end;
    };
    const Wheel four[] = {
        {"Wheel_back_L", -1, -1}, {"Wheel_back_R", 1, -1}, {"Wheel_front_L", -1, 1}, {"Wheel_front_R", 1, 1}};
    // A bike uses just the left-hand names; the handler's search for the right-hand ones then
    // finds nothing, which it accepts.
    const Wheel two[] = {{"Wheel_back_L", 0, -1}, {"Wheel_front_L", 0, 1}};
    // For a plane this points at the pair as well, but the count of 0 keeps it from being read.
    const Wheel* wheels = shape.wheels == 4 ? four : two;
    const int count = shape.wheels == 4 ? 4 : (shape.wheels == 2 ? 2 : 0);
    for (int i = 0; i < count; ++i) {
        // An unturned holder carries the name the handler looks for, so the spinner goes here and
        // its x axis is the axle. The visible tyre is a child and turns along.
        GameObject* w =
            CityObjects::Make(wheels[i].name, root, Vector3(wheels[i].side * x, r, wheels[i].end * z));
        GameObject* tyre =
            Scenery::Shape("Tyre", w, "Cylinder", Vector3::zero, Vector3(2 * r, 0.15f, 2 * r), kTyre);
        // Lays the upright cylinder along the axle. Turning the holder instead would tilt the very
        // axis the spinner uses.
        tyre->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
    }
    if (count == 0) {  // a plane: wings and a tail instead of wheels
        // The span follows from the length: a plane 6 long gets wings 7.2 wide, crossing the body
        // at mid-height.
        Scenery::Shape("Wings", root, "Cube", Vector3(0, r + shape.body.y * 0.5f, 0.3f),
                       Vector3(shape.body.z * 1.2f, 0.12f, 1.2f), Pick(colour + 1));
        // Centred on the body's top edge near the rear, so half of the fin stands above it.
        Scenery::Shape("Tail", root, "Cube", Vector3(0, r + shape.body.y, -shape.body.z * 0.45f),
                       Vector3(0.12f, 1.0f, 0.8f), Pick(colour + 1));
    }
    return root;
}

// Makes a container of vehicles, each one colour further along the palette, and returns it so that
// the caller can hand it to the handler.
GameObject* Vehicles(GameObject* turntable, const char* name, std::initializer_list<VehicleShape> shapes,
                     int firstColour) {
    GameObject* container = CityObjects::Make(name, turntable);
    int colour = firstColour;
    for (const VehicleShape& s : shapes) Vehicle(container, s, colour++);
    return container;
}

// A standing figure: legs, body and head, `height` tall.
void Figure(GameObject* container, const char* name, float height, int colour) {
    GameObject* root = CityObjects::Make(name, container);
    // The measurements below are for a figure 1.8 tall and are scaled from there: at 1.9 the
    // factor is about 1.056 and the head's centre rises from 1.62 to 1.71.
    const float h = height / 1.8f;
    // Centred at half their own height, so the feet are on the floor at any scale.
    Scenery::Shape("Legs", root, "Cube", Vector3(0, 0.45f * h, 0), Vector3(0.4f, 0.9f, 0.25f) * h,
                   Pick(colour + 2));
    Scenery::Shape("Body", root, "Capsule", Vector3(0, 1.2f * h, 0), Vector3(0.55f, 0.35f, 0.35f) * h,
                   Pick(colour));
    Scenery::Shape("Head", root, "Sphere", Vector3(0, 1.62f * h, 0), Vector3(0.3f, 0.3f, 0.3f) * h,
                   Color(0.80f, 0.65f, 0.52f, 1));
}

// Size is width, height and depth, with the base on the floor and the door in the face towards
// negative z.
void Building(GameObject* container, const char* name, const Vector3& size, int colour) {
    GameObject* root = CityObjects::Make(name, container);
    Scenery::Shape("Walls", root, "Cube", Vector3(0, size.y * 0.5f, 0), size, Pick(colour));
    // A slab lying on the walls and reaching 0.15 past them on each side. For walls 4 high its
    // centre is at 4.1, so it spans 4.0 to 4.2.
    Scenery::Shape("Roof", root, "Cube", Vector3(0, size.y + 0.1f, 0),
                   Vector3(size.x + 0.3f, 0.2f, size.z + 0.3f), Pick(colour + 1));
    // Set slightly outside the wall, so its front stands 0.045 proud of the face while its back
    // reaches 0.005 into the wall. The two surfaces never share a plane, which would flicker.
    Scenery::Shape("Door", root, "Cube", Vector3(0, 1.0f, -size.z * 0.5f - 0.02f), Vector3(1.0f, 2.0f, 0.05f),
                   Color(0.2f, 0.12f, 0.06f, 1));
}

// One box of a piece of furniture; `at` is its centre relative to the furniture's root.
struct Piece {
    const char* name;
    Vector3 at, size;
};

// All boxes share one colour and one root, so the whole piece is shown or hidden together.
void Furniture(GameObject* container, const char* name, std::initializer_list<Piece> pieces, int colour) {
    GameObject* root = CityObjects::Make(name, container);
    for (const Piece& p : pieces) Scenery::Shape(p.name, root, "Cube", p.at, p.size, Pick(colour));
}

// Hands the handler's previous and next actions to two on-screen buttons and says what the keys do.
template <class Handler>
void Controls(Handler* handler, const std::string& title, std::vector<GameObject*>& roots) {
    Canvas* canvas = Scenery::ScreenCanvas("Showroom Controls");
    // The canvas has no place under the turntable, so it is listed as a root itself.
    roots.push_back(canvas->gameObject());
    Scenery::Label(canvas, "Title", title, Vector2(0.5f, 1.0f), Vector2(0, -40), Vector2(600, 40), 26);
    Scenery::Label(canvas, "Keys", "A / D or the buttons: previous / next", Vector2(0.5f, 0.0f),
                   Vector2(0, 100), Vector2(600, 30));
    // The button actions run long after this call, so they capture this reference by value and
    // test it on every click.
    Ref<Handler> h = handler;
    Scenery::ScreenButton(canvas, "<", Vector2(0.5f, 0.0f), Vector2(-120, 50), Vector2(80, 50), [h] {
        if (h) h->GoToLeft();
    });
    Scenery::ScreenButton(canvas, ">", Vector2(0.5f, 0.0f), Vector2(120, 50), Vector2(80, 50), [h] {
        if (h) h->GoToRight();
    });
}

// Sets up what all rooms have in common and returns the handler with its containers still unset.
// The caller must fill them before the first frame, because the handler reads them only when it
// starts.
template <class Handler>
Handler* Stage(const char* handlerName, std::vector<GameObject*>& roots, GameObject*& turntable) {
    roots.push_back(Scenery::Floor("Showroom Floor", 40, 40, 0.0f, kFloor));
    turntable = CityObjects::Make("Turntable", nullptr);
    // The containers are placed under this object, so every model turns with it: a full circle
    // takes 18 seconds at 20 degrees per second.
    turntable->AddComponent<showroom::Rotator>()->rotationVector = kTurntableSpin;
    roots.push_back(turntable);
    // The handler lives on an object of its own, apart from the models it shows and hides.
    GameObject* host = GameObject::Create(handlerName);
    roots.push_back(host);
    return host->AddComponent<Handler>();
}

// Five models in the handler's order of bikes, planes and quads: the two bikes are 0 and 1, the
// plane is 2 and the quads are 3 and 4.
void Military(std::vector<GameObject*>& roots) {
    GameObject* t = nullptr;
    auto* h = Stage<MilitaryVehiclesShowHandler>("Military Vehicles", roots, t);
    h->Bikes_Container =
        Vehicles(
            t, "Bikes",
            {{"Scout Bike", {0.5f, 0.6f, 2.0f}, 2, 0.35f}, {"Dispatch Bike", {0.6f, 0.7f, 2.2f}, 2, 0.4f}}, 0)
            ->transform();
    h->Planes_Container =
        Vehicles(t, "Planes", {{"Spotter Plane", {1.0f, 1.0f, 6.0f}, 0, 0.6f}}, 2)->transform();
    h->Quads_Container =
        Vehicles(
            t, "Quads",
            {{"Desert Quad", {1.2f, 0.6f, 1.8f}, 4, 0.35f}, {"Tracker Quad", {1.3f, 0.7f, 2.0f}, 4, 0.4f}}, 3)
            ->transform();
    Controls(h, "Military vehicles", roots);
}

// The starting colours 0, 1 and 4 give the four cars palette entries 0, 1, 2 and 4, so no two look
// alike.
void Cars(std::vector<GameObject*>& roots) {
    GameObject* t = nullptr;
    auto* h = Stage<showroom_carpack::CarShowHandler>("Cars", roots, t);
    h->Vehicle_4x4_Container =
        Vehicles(t, "4x4", {{"Ridge 4x4", {2.0f, 1.4f, 4.4f}, 4, 0.55f}}, 0)->transform();
    h->Vehicle_Car_Container =
        Vehicles(t, "Car", {{"Saloon", {1.8f, 1.1f, 4.3f}, 4, 0.4f}, {"Hatch", {1.7f, 1.2f, 3.6f}, 4, 0.38f}},
                 1)
            ->transform();
    h->Vehicle_Van_Container =
        Vehicles(t, "Van", {{"Box Van", {2.0f, 2.0f, 5.0f}, 4, 0.45f}}, 4)->transform();
    Controls(h, "Cars", roots);
}

void SportsCars(std::vector<GameObject*>& roots) {
    GameObject* t = nullptr;
    auto* h = Stage<showroom_sportscarpack::CarShowHandler>("Sports Cars", roots, t);
    h->SportCars_Container = Vehicles(t, "Sports Cars",
                                      {{"Coupe", {1.9f, 0.9f, 4.4f}, 4, 0.36f},
                                       {"Roadster", {1.8f, 0.8f, 4.0f}, 4, 0.34f},
                                       {"Grand Tourer", {2.0f, 1.0f, 4.8f}, 4, 0.38f}},
                                      0)
                                 ->transform();
    Controls(h, "Sports cars", roots);
}

void Characters(std::vector<GameObject*>& roots) {
    GameObject* t = nullptr;
    auto* h = Stage<CharactersShowHandler>("Characters", roots, t);
    GameObject* civilians = CityObjects::Make("Civilians", t);
    Figure(civilians, "Walker", 1.75f, 0);
    Figure(civilians, "Runner", 1.65f, 1);
    GameObject* soldiers = CityObjects::Make("Soldiers", t);
    Figure(soldiers, "Guard", 1.9f, 3);
    // The order here sets the order of showing: Walker 0, Runner 1, Guard 2.
    h->containersList = {civilians->transform(), soldiers->transform()};
    Controls(h, "Characters", roots);
}

void Buildings(std::vector<GameObject*>& roots) {
    GameObject* t = nullptr;
    auto* h = Stage<BuildingsShowHandler>("Buildings", roots, t);
    GameObject* houses = CityObjects::Make("Houses", t);
    // Colour 5 is the last in the palette, so the roof, one further on, wraps to the first.
    Building(houses, "Cottage", {6, 4, 5}, 5);
    Building(houses, "Town House", {5, 9, 6}, 0);
    GameObject* works = CityObjects::Make("Works", t);
    Building(works, "Warehouse", {10, 6, 8}, 4);
    h->containersList = {houses->transform(), works->transform()};
    Controls(h, "Buildings", roots);
}

void FurnitureRoom(std::vector<GameObject*>& roots) {
    GameObject* t = nullptr;
    auto* h = Stage<FurnitureShowHandler>("Furniture", roots, t);
    GameObject* tables = CityObjects::Make("Tables", t);
    // The legs run from the floor to 0.74 and the top's underside is at 0.71, so they end inside
    // the top and leave no gap.
    Furniture(tables, "Table",
              {{"Top", {0, 0.75f, 0}, {1.6f, 0.08f, 0.9f}},
               {"Leg", {-0.7f, 0.37f, -0.35f}, {0.08f, 0.74f, 0.08f}},
               {"Leg", {0.7f, 0.37f, -0.35f}, {0.08f, 0.74f, 0.08f}},
               {"Leg", {-0.7f, 0.37f, 0.35f}, {0.08f, 0.74f, 0.08f}},
               {"Leg", {0.7f, 0.37f, 0.35f}, {0.08f, 0.74f, 0.08f}}},
              5);
    GameObject* seats = CityObjects::Make("Seats", t);
    Furniture(seats, "Chair",
              {{"Seat", {0, 0.45f, 0}, {0.5f, 0.06f, 0.5f}},
               {"Back", {0, 0.8f, -0.22f}, {0.5f, 0.7f, 0.06f}},
               {"Base", {0, 0.22f, 0}, {0.1f, 0.44f, 0.1f}}},
              2);
    Furniture(
        seats, "Sofa",
        {{"Seat", {0, 0.35f, 0}, {2.0f, 0.4f, 0.9f}}, {"Back", {0, 0.75f, -0.38f}, {2.0f, 0.6f, 0.15f}}}, 1);
    // Tables come before seats, so the room opens on the table and stepping left from it wraps to
    // the sofa.
    h->furnitureList = {tables->transform(), seats->transform()};
    Controls(h, "Furniture", roots);
}

// Ties a kind name to the function that builds its room.
struct Kind {
    const char* name;
    void (*build)(std::vector<GameObject*>&);
};
// A new room needs a row here, and the warning text below lists the same names by hand.
constexpr Kind kKinds[] = {{"military", Military},     {"cars", Cars},
                           {"sportscars", SportsCars}, {"characters", Characters},
                           {"buildings", Buildings},   {"furniture", FurnitureRoom}};

// Registration happens as a side effect of initialising this constant, before main; its value is
// never read, hence the attribute.
[[maybe_unused]] const bool kRegistered = SceneGenerators::Register(
    ShowroomScenes::kGenerator, [](const nlohmann::json& params, std::vector<GameObject*>& roots) {
        // The checks run left to right and stop at the first failure, because indexing a const
        // json object with an absent key is not allowed.
        const bool named = params.is_object() && params.contains("kind") && params["kind"].is_string();
        // A missing or non-text kind carries on as an empty name and ends in the same warning as
        // an unknown one.
        const std::string kind = named ? params["kind"].get<std::string>() : std::string();
        if (!ShowroomScenes::Build(kind, roots))
            Debug::LogWarning("Showroom: unknown kind \"" + kind +
                              "\" (military, cars, sportscars, characters, buildings or furniture); "
                              "the room stays empty");
    });

}  // namespace

// Names must match exactly, including case. When none does, the result is false and `roots` is
// left as it was.
bool ShowroomScenes::Build(const std::string& kind, std::vector<GameObject*>& roots) {
    for (const Kind& k : kKinds)
        if (kind == k.name) {
            k.build(roots);
            return true;
        }
    return false;
}
