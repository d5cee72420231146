/*
 * Builds small scenes from code: painted primitives, a solid floor, a drivable car and simple
 * screen UI. World shapes go through Shape, which looks up a mesh by name, takes a shared material
 * from Paint and adds a box collider when asked. The car gets its physics and driving model from
 * PlayerCarBuild, and its shapes here are only for looks. Labels and buttons start from Element,
 * which places a rect on a canvas the caller has already made.
 */
#include "game/cars/PeripheryScenery.h"

#include <cstdio>
#include <map>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cars/PlayerCarBuild.h"
#include "game/cars/VCXCarControllerV2.h"
#include "game/cars/VCXSkidmarks.h"
#include "game/city/CityObjects.h"

namespace {

struct PrimitiveName {
    const char* name;
    PrimitiveType type;
};
constexpr PrimitiveName kPrimitives[] = {{"Cube", PrimitiveType::Cube},
                                         {"Sphere", PrimitiveType::Sphere},
                                         {"Cylinder", PrimitiveType::Cylinder},
                                         {"Capsule", PrimitiveType::Capsule}};

// Matching is exact and case-sensitive; a name outside the table, such as "sphere", gives a cube
// rather than an error.
PrimitiveType PrimitiveNamed(const std::string& name) {
    for (const PrimitiveName& p : kPrimitives)
        if (name == p.name) return p.type;
    return PrimitiveType::Cube;
}

// Shapes of one colour share one material.
std::string PaintName(const Color& c) {
    char name[64];
    // Three decimals decide what counts as the same colour: the tyre colour becomes "Paint 0.080
    // 0.080 0.080 1.000", and colours that round alike share whichever material was made first.
    std::snprintf(name, sizeof name, "Paint %.3f %.3f %.3f %.3f", c.r, c.g, c.b, c.a);
    return name;
}

const Color kButtonColour(0.12f, 0.12f, 0.14f, 0.85f);

// Needs a non-null canvas. Both anchors are pinned to one point, so the element does not stretch
// with the screen and `size` is its full width and height.
RectTransform* Element(Canvas* canvas, const std::string& name, const Vector2& anchor, const Vector2& offset,
                       const Vector2& size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(canvas->transform(), false);
    auto* rt = go->GetComponent<RectTransform>();
    if (!rt) rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetAnchoredPosition(offset);
    rt->SetSizeDelta(size);
    return rt;
}

}  // namespace

// Within a world the name alone is the key, so a second call with the same name and another colour
// gets the first material back unchanged.
Material* PeripheryScenery::Paint(const std::string& name, const Color& color) {
    // Kept per world: a new scene's world owns fresh assets.
    static std::map<std::pair<const World*, std::string>, Ref<Material>> made;
    Ref<Material>& slot = made[{&World::current(), name}];
    if (slot) return slot.get();
    Material* m = World::current().CreateAsset<Material>(Shader::Find("Standard"));
    m->SetName(name);
    m->SetColor(color);
    slot = m;
    return m;
}

GameObject* PeripheryScenery::Shape(const std::string& name, GameObject* parent, const char* primitive,
                                    const Vector3& localPosition, const Vector3& size, const Color& color,
                                    bool solid) {
    GameObject* go = CityObjects::Make(name, parent, localPosition);
    go->transform()->SetLocalScale(size);
    const std::string kind = primitive;
    CityObjects::Draw(go, Mesh::Primitive(PrimitiveNamed(kind)), Paint(PaintName(color), color));
    // The unit box takes its real size from the object's scale. A solid sphere or cylinder still
    // collides as a box.
    if (solid) CityObjects::AddBox(go, Vector3::zero, Vector3::one);
    return go;
}

GameObject* PeripheryScenery::Floor(const std::string& name, float width, float length, float topHeight,
                                    const Color& color) {
    constexpr float kThickness = 1.0f;
    // The centre sits half a thickness below the top: a topHeight of 0 puts it at -0.5, and the
    // slab fills -1 to 0.
    return Shape(name, nullptr, "Cube", Vector3(0, topHeight - kThickness * 0.5f, 0),
                 Vector3(width, kThickness, length), color, true);
}

VCXCarControllerV2* PeripheryScenery::PlayerFamilyCar(const std::string& name, const Vector3& position,
                                                      float yaw, const Color& paint) {
    constexpr float kMass = 1500.0f;
    const Vector3 hull(1.8f, 0.6f, 4.0f);
    const Color tyre(0.08f, 0.08f, 0.08f, 1.0f);
    GameObject* car = GameObject::Create(name);
    car->SetTag("Usable");
    car->transform()->SetPosition(position);
    car->transform()->SetEulerAngles(Vector3(0, yaw, 0));
    car->AddComponent<BoxCollider>()->size = hull;
    auto* body = car->AddComponent<Rigidbody>();
    body->mass = kMass;
    body->SetCenterOfMass(Vector3(0, -0.3f, 0));
    // The default axles are used here and again for the tyres below, so the drawn wheels line up
    // with the colliders; change one and the other must follow.
    VCXCarControllerV2* model = PlayerCarBuild::Equip(car, car, {});
    // Neither body nor cabin is solid, so they add no colliders to the hull box. The body spans
    // heights -0.3 to 0.5 and the cabin 0.45 to 1.05, overlapping so that no gap shows.
    Shape("Body", car, "Cube", Vector3(0, 0.1f, 0), Vector3(1.8f, 0.8f, 4.0f), paint);
    Shape("Cabin", car, "Cube", Vector3(0, 0.75f, -0.3f), Vector3(1.6f, 0.6f, 2.0f),
          paint * 0.7f + Color(0, 0, 0, 0.3f));
    const PlayerCarBuild::Axles axles;
    const float r = axles.wheelRadius;
    Ref<Transform>* visuals[] = {&model->FrontLeftWheelTransform, &model->FrontRightWheelTransform,
                                 &model->RearLeftWheelTransform, &model->RearRightWheelTransform};
    const float sides[] = {-1, 1, -1, 1}, ends[] = {1, 1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        // The holder carries only a position, (-0.8, -0.45, 1.4) for the front left. Turn and
        // scale stay on the mesh child, so the transform handed to the model starts unrotated and
        // unscaled.
        GameObject* holder = CityObjects::Make(
            "Tyre", car,
            Vector3(sides[i] * axles.halfTrack, axles.height - 0.15f, ends[i] * axles.halfWheelbase));
        // The diameter, 2 * 0.35 = 0.7, goes on x and z, and the 90 degree turn about z lays the
        // upright cylinder's axis across the car.
        Shape("Tyre Mesh", holder, "Cylinder", Vector3::zero, Vector3(2 * r, 0.125f, 2 * r), tyre)
            ->transform()
            ->SetLocalEulerAngles(Vector3(0, 0, 90));
        *visuals[i] = holder->transform();
    }
    return model;
}

GameObject* PeripheryScenery::Skidmarks() {
    GameObject* go = GameObject::Create("Skidmarks");
    go->AddComponent<VCXSkidmarks>();
    return go;
}

Canvas* PeripheryScenery::ScreenCanvas(const std::string& name, int sortingOrder) {
    auto* canvas = GameObject::Create(name)->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

Text* PeripheryScenery::Label(Canvas* canvas, const std::string& name, const std::string& text,
                              const Vector2& anchor, const Vector2& offset, const Vector2& size,
                              int fontSize) {
    auto* label = Element(canvas, name, anchor, offset, size)->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = TextAnchor::MiddleCenter;
    return label;
}

Button* PeripheryScenery::ScreenButton(Canvas* canvas, const std::string& label, const Vector2& anchor,
                                       const Vector2& offset, const Vector2& size,
                                       std::function<void()> onClick) {
    GameObject* go = Element(canvas, label + " Button", anchor, offset, size)->gameObject();
    auto* image = go->AddComponent<Image>();
    image->color = kButtonColour;
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = image;
    button->AddClickListener(std::move(onClick));
    // Made on the canvas, then moved under the button without keeping its world position, so the
    // centred anchor and zero offset now refer to the button.
    auto* text = Element(canvas, label + " Text", Vector2(0.5f, 0.5f), Vector2::zero, size)->gameObject();
    text->transform()->SetParent(go->transform(), false);
    auto* caption = text->AddComponent<Text>();
    caption->text = label;
    caption->fontSize = 18;
    caption->alignment = TextAnchor::MiddleCenter;
    // The caption is as large as the button; with raycasts on, it would take the hits meant for
    // the image.
    caption->raycastTarget = false;
    return button;
}
