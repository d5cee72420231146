/*
 * Gives its owner an image on the minimap and lets the map's handler place, show and hide it.
 * Start makes the image, parents it under the map's indicators and adds this component to the
 * handler's list; UpdateIndicator then passes the component to the handler. The methods that touch
 * the image check for it first, because it is null before Start and stays null when no map is
 * found.
 */
#include "game/framework/combat/MiniMapIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Sprite.h"
#include "engine/services/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/combat/IndicatorsHandler.h"
#include "game/framework/combat/MiniMapHandler.h"

REGISTER_COMPONENT(MiniMapIndicator, GenericIndicator) {
    FIELDS(indicatorTexture, indicatorSize, miniMapHandler, indicatorImage);
}

namespace {
const Vector2 kCentre(0.5f, 0.5f);
}

void MiniMapIndicator::Start() {
    if (!indicatorTexture) Debug::LogWarning("WARNING: There is no indicator texture");
    GameObject* object = GameObject::Create("Indicator");
    indicatorImage = object->AddComponent<Image>();
    miniMapHandler = ::MiniMapHandler::CreateIfNotExists();
    ::IndicatorsHandler* parent = miniMapHandler ? miniMapHandler->IndicatorsHandler() : nullptr;
    if (!parent) {
        // Without a map the owner stays in play; only its image, which has nowhere to show, goes.
        Object::Destroy(object);
        indicatorImage = nullptr;
        miniMapHandler = nullptr;
        return;
    }
    object->transform()->SetParent(parent->transform(), false);
    indicatorImage->sprite = indicatorTexture;
    RectTransform* rect = object->GetComponent<RectTransform>();
    rect->SetAnchorMin(kCentre);
    rect->SetAnchorMax(kCentre);
    rect->SetSizeDelta(Vector2(indicatorSize, indicatorSize));
    SetIndicatorLocalPosition(Vector3::zero);
    object->transform()->SetLocalScale(Vector3::one);
    // Stays hidden at the map's centre until ShowIndicator is called.
    object->SetActive(false);
    // Registered last, so the list holds only markers whose image is parented and sized, and the
    // early return above leaves no entry behind.
    miniMapHandler->indicatorList.emplace_back(this);
}

// The image is a child of the map, not of this object, so it would outlive its owner if it were
// not destroyed here.
void MiniMapIndicator::OnDestroy() {
    if (indicatorImage) Object::Destroy(indicatorImage->gameObject());
}

::Image* MiniMapIndicator::Indicator() const {
    return indicatorImage.get();
}

Vector3 MiniMapIndicator::GetIndicatorPosition() const {
    return transform()->position();
}

// Reads the image's own active flag, so it can be true while a parent of the image is inactive.
bool MiniMapIndicator::IsIndicatorVisible() const {
    return indicatorImage && indicatorImage->gameObject()->activeSelf();
}

// The zone name is ignored.
void MiniMapIndicator::HideIndicator(const std::string&) {
    if (indicatorImage) indicatorImage->gameObject()->SetActive(false);
}

void MiniMapIndicator::ShowIndicator() {
    if (indicatorImage) indicatorImage->gameObject()->SetActive(true);
}

void MiniMapIndicator::SetIndicatorLocalPosition(const Vector3& position) {
    if (!indicatorImage) return;
    if (RectTransform* rect = indicatorImage->GetComponent<RectTransform>())
        rect->SetAnchoredPosition(Vector2(position.x, position.y));
    // Set after the anchored position, which takes only x and y; this call also carries z.
    indicatorImage->transform()->SetLocalPosition(position);
}

// The rotation is set in world space and after the handler's call, which cancels any turn the icon
// inherits from the map.
void MiniMapIndicator::UpdateIndicator() {
    if (!miniMapHandler || !indicatorImage) return;
    miniMapHandler->UpdateIndicator(*this);
    // Icons stay upright while the map turns.
    indicatorImage->transform()->SetRotation(Quaternion::identity);
}
