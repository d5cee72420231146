/*
 * Adds the player's visible body, the yard and the minimap to a finished list of city roots and
 * connects them to objects already there. Everything hangs on finding an FPSPlayer: without one
 * Build warns and adds nothing. Each prefab is placed separately, so a missing one costs only its
 * own piece. The map comes last, because marking cars, mission targets, traffic and characters
 * needs the icon template that its rig holds.
 */
#include "game/city/CityPeriphery.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/services/Debug.h"
#include "game/campaign/Missions.h"
#include "game/cars/VCXEnterExitCar.h"
#include "game/city/traffic/CarTrafficVehicle.h"
#include "game/npc/AI.h"
#include "game/player/DragRigidbody.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/MainMenu.h"
#include "game/player/MiniMap.h"
#include "game/player/MiniMapItem.h"

namespace {

constexpr const char* kBodyPrefab = "ProvingPeripheryBody";
constexpr const char* kMapPrefab = "ProvingPeripheryMiniMap";
constexpr const char* kYardPrefab = "ProvingPeripheryYard";
// The yard's corner from the player's start, on the open ground of the home block (feet level), past the
// end of the row of player cars so that none of them drives into it.
const Vector3 kYardFromHome(22.0f, -1.0f, -12.0f);
constexpr int kDraggableLayers = 1;  // loose props on the default layer
const Color kCarIcon(1.0f, 0.85f, 0.2f, 0.95f);
const Color kTrafficIcon(0.75f, 0.75f, 0.8f, 0.8f);
const Color kTargetIcon(0.95f, 0.2f, 0.2f, 0.95f);
const Color kCharacterIcon(0.3f, 0.9f, 0.35f, 0.9f);
constexpr float kCarIconSize = 14.0f;
constexpr float kTrafficIconSize = 9.0f;
constexpr float kTargetIconSize = 16.0f;
constexpr float kCharacterIconSize = 8.0f;

// Returns the first match in root order, inactive objects included, or null when no root has one.
template <typename T>
T* FindInRoots(const std::vector<GameObject*>& roots) {
    for (GameObject* r : roots)
        if (T* c = r->GetComponentInChildren<T>(true)) return c;
    return nullptr;
}

// Gathers the matches before the caller touches them, so markers are added to objects only after
// the search is over.
template <typename T>
std::vector<T*> AllInRoots(const std::vector<GameObject*>& roots) {
    std::vector<T*> all;
    for (GameObject* r : roots)
        for (T* c : r->GetComponentsInChildren<T>(true)) all.push_back(c);
    return all;
}

// Adds the copy to `roots`, so later searches see it too: an AI or car inside the yard would be
// marked on the map. A missing prefab gives a warning and null, which callers must test for.
GameObject* Place(const char* prefab, std::vector<GameObject*>& roots) {
    const GameObject* source = Resources::Load<GameObject>(prefab);
    if (!source) {
        Debug::LogWarning(std::string("City: no prefab '") + prefab + "'; the player's periphery misses it");
        return nullptr;
    }
    GameObject* made = Object::Instantiate(source);
    roots.push_back(made);
    return made;
}

// Marks `go` on the map unless it already carries a marker of its own.
void Mark(GameObject* go, GameObject* iconTemplate, const Color& color, float size, bool objective = false) {
    // The first mark wins. Mission targets are marked before characters, so a target that is also
    // an AI keeps the larger red icon. A null object is skipped, which lets unset mission fields
    // be passed in directly.
    if (!go || go->GetComponentInChildren<MiniMapItem>(true)) return;
    auto* item = go->AddComponent<MiniMapItem>();
    item->GraphicTemplate = iconTemplate;
    item->Icon = Resources::Load<Sprite>("PeripheryDot");
    item->IconColor = color;
    item->Size = size;
    item->objective = objective;
}

}  // namespace

void CityPeriphery::Build(std::vector<GameObject*>& roots, const Vector3& home) {
    FPSPlayer* player = FindInRoots<FPSPlayer>(roots);
    if (!player) {
        Debug::LogWarning("City: no FPSPlayer in the scene; no body, minimap or yard");
        return;
    }
    GameObject* playerObj = player->gameObject();
    if (GameObject* body = Place(kBodyPrefab, roots)) {
        body->transform()->SetPosition(playerObj->transform()->position());
        // A body that the walker already has is kept; the new one is linked only where the field
        // is empty.
        if (auto* walker = playerObj->GetComponent<FPSRigidBodyWalker>(); walker && !walker->VisibleBody)
            walker->VisibleBody = body;
    }
    // An empty mask counts as not set; layers chosen elsewhere are left alone.
    if (auto* drag = playerObj->GetComponent<DragRigidbody>(); drag && drag->layersToDrag.value == 0)
        drag->layersToDrag = kDraggableLayers;
    // A tint with zero alpha would draw an invisible menu, so it is taken to mean that no colours
    // were set. Any other alpha leaves the whole menu as it is.
    if (MainMenu* menu = FindInRoots<MainMenu>(roots); menu && menu->GuiTint.a == 0.0f) {
        menu->GuiTint = Color(1.0f, 1.0f, 1.0f, 0.95f);
        menu->btnTextColor = Color(0.9f, 0.9f, 0.9f, 1.0f);
        menu->btnActiveTextColor = Color(0.4f, 1.0f, 0.4f, 1.0f);
        menu->scaleWithScreenSize = true;
    }
    // A home of (100, 1.2, 50) puts the yard at (122, 0.2, 38).
    if (GameObject* yard = Place(kYardPrefab, roots)) yard->transform()->SetPosition(home + kYardFromHome);

    GameObject* map = Place(kMapPrefab, roots);
    MiniMap* rig = map ? map->GetComponentInChildren<MiniMap>(true) : nullptr;
    // Without a rig there is no template for the icons, so no object gets a marker.
    if (!rig) return;
    rig->m_Target = playerObj;
    GameObject* icon = rig->ItemTemplate.get();
    for (VCXEnterExitCar* car : AllInRoots<VCXEnterExitCar>(roots))
        Mark(car->gameObject(), icon, kCarIcon, kCarIconSize);
    if (Missions* missions = FindInRoots<Missions>(roots))
        for (GameObject* target : {missions->truck.get(), missions->flatbedgold.get(),
                                   missions->vanhostages.get(), missions->vip.get(), missions->airport.get()})
            Mark(target, icon, kTargetIcon, kTargetIconSize, true);
    for (CarTrafficVehicle* car : AllInRoots<CarTrafficVehicle>(roots))
        Mark(car->gameObject(), icon, kTrafficIcon, kTrafficIconSize);
    for (AI* character : AllInRoots<AI>(roots))
        Mark(character->gameObject(), icon, kCharacterIcon, kCharacterIconSize);
}
