/*
 * Writes a number to a text mesh every frame, whole or split over two meshes. Start finds the mesh
 * and the decimals child and marks that child manual, so the child's Update leaves its text alone.
 * From then on the parent's Update writes both parts through ShowSplit.
 */
#include "game/framework/combat/GenericScore.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/services/Culture.h"
#include "engine/services/Debug.h"

REGISTER_COMPONENT(GenericScore, Behaviour) {
    FIELDS(prefix, valor, manual, textMesh, takeTextMeshColor, debug, childScore);
}

namespace {

constexpr int kHundredths = 100;
constexpr int kOneDigit = 10;

Material* OwnMaterial(Component& c) {
    auto* renderer = c.GetComponent<Renderer>();
    return renderer ? renderer->material() : nullptr;
}

}  // namespace

void GenericScore::Start() {
    textMesh = GetComponent<TextMesh>();
    if (takeTextMeshColor && textMesh)
        if (Material* material = OwnMaterial(*this)) material->SetColor(textMesh->color);
    // The search ends at the first child with this name, even if it carries no GenericScore.
    for (int i = 0; i < transform()->childCount(); ++i) {
        Transform* child = transform()->GetChild(i);
        if (child->gameObject()->name() != DECIMAL_CHILD_NAME) continue;
        childScore = child->GetComponent<GenericScore>();
        if (childScore) childScore->manual = true;
        break;
    }
}

void GenericScore::Update() {
    if (manual || !textMesh) return;
    if (childScore) {
        ShowSplit();
        return;
    }
    textMesh->text = prefix + Culture::ToString(valor);
}

void GenericScore::ShowSplit() {
    const int whole = static_cast<int>(valor);
    // The cast cuts off and does not round: 12.999 gives 12 and 99, so the hundredths never reach
    // 100.
    const int hundredths = static_cast<int>((valor - static_cast<float>(whole)) * kHundredths);
    textMesh->text = prefix + std::to_string(whole);
    if (debug)
        Debug::Log("value: " + Culture::ToString(valor) + "   intValue: " + std::to_string(whole) +
                   "  decimalValue: " + std::to_string(hundredths));
    // Normally filled by the child's own Start; while it is null the decimals are skipped.
    if (::TextMesh* decimals = childScore->textMesh.get()) {
        std::string digits = std::to_string(hundredths);
        // Pads 5 to "05", so that 12.05 does not read as 12.5.
        if (hundredths < kOneDigit) digits.insert(digits.begin(), '0');
        decimals->text = digits;
    }
    Material* own = OwnMaterial(*this);
    Material* child = OwnMaterial(*childScore);
    // Copied on every update, so the decimals follow later color changes.
    if (own && child) child->SetColor(own->color());
}
