#include "game/player/InstantDeathCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/FPSPlayer.h"

REGISTER_COMPONENT(InstantDeathCollider, Behaviour) {}

void InstantDeathCollider::Awake() {
    Collider* volume = GetComponent<Collider>();
    if (!volume) volume = gameObject()->AddComponent<BoxCollider>();
    volume->isTrigger = true;
}

void InstantDeathCollider::OnTriggerEnter(Collider& other) {
    GameObject* entering = other.gameObject();
    if (entering->CompareTag("Player")) {
        if (FPSPlayer* player = entering->GetComponent<FPSPlayer>()) Kill(*player);
        return;
    }
    if (!entering->GetComponent<Rigidbody>()) return;
    // A driven car holds the player: switching it off would take the player and the camera's target
    // with it, so the player gets the volume's damage and the car stays.
    if (CarriesThePlayer(*entering)) {
        for (FPSPlayer* player : entering->GetComponentsInChildren<FPSPlayer>()) Kill(*player);
        return;
    }
    entering->SetActive(false);
}

void InstantDeathCollider::Kill(FPSPlayer& player) {
    constexpr float kOnFootShare = 0.5f;
    player.ApplyDamage((player.maximumHitPoints + 1.0f) / kOnFootShare);
}

bool InstantDeathCollider::CarriesThePlayer(const GameObject& go) {
    for (FPSPlayer* player : go.GetComponentsInChildren<FPSPlayer>())
        if (player->CompareTag("Player")) return true;
    return false;
}
