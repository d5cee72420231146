/*
 * Turns the object by a fixed step in each frame the player wants action. The step ignores frame
 * time: 10 degrees make 600 a second at 60 frames.
 */
#include "game/framework/combat/OnShootingRotator.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/combat/MainCharacter.h"

REGISTER_COMPONENT(OnShootingRotator, Behaviour) {
    FIELDS(rotationVector);
}

void OnShootingRotator::Update() {
    MainCharacter* player = MainCharacter::Singleton.get();
    if (player != nullptr && player->GetWeWantAction()) transform()->Rotate(rotationVector, Space::Self);
}
