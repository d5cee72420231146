/*
 * Looks for an enemy under the centre of the screen and shows the result in the crosshair's colour
 * and size. A ray test runs at intervals and its answer is kept in enemyDetected, which the frames
 * between tests go on using for automatic fire and for the look. Without a camera or a character
 * the whole update is skipped.
 */
#include "game/framework/combat/GenericCrosshair.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/GUITexture.h"
#include "engine/ui/Image.h"
#include "game/framework/combat/BasicFunctions.h"
#include "game/framework/combat/GenericSceneConfiguration.h"
#include "game/framework/combat/MainCharacter.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/WeAreTheMainCamera.h"

REGISTER_COMPONENT(GenericCrosshair, Behaviour) {
    FIELDS(daySceneColor, nightSceneColor, enemyDetectedColor, enemyDetectedSCale, normalScale,
           counterBetweenRays, enemyDetected, baseScale, scaleMultiplier);
}

void GenericCrosshair::Start() {
    // Later scales are computed from this one rather than from the current scale, so the growth
    // does not build up from frame to frame.
    baseScale = transform()->localScale();
}

void GenericCrosshair::Update() {
    ::Camera* camera = WeAreTheMainCamera::RealCamera();
    ::MainCharacter* character = ::MainCharacter::Singleton.get();
    if (!camera || !character) return;
    // The counter starts at zero, so the first update tests at once; after that a test follows
    // about every 0.5 seconds.
    if (counterBetweenRays <= 0.0f) DetectEnemy(*camera);
    // The request is repeated each frame while the last test stands, not just on the frame of the
    // ray.
    if (character->automaticShootOnEnemies && enemyDetected) character->forceShootThisFrame = true;
    counterBetweenRays -= Time::deltaTime();
    ApplyLook();
}

// Relies on Update having checked that the character exists. All hits along the ray count, not
// just the nearest.
void GenericCrosshair::DetectEnemy(::Camera& camera) {
    enemyDetected = false;
    counterBetweenRays = kTimeBetweenRays;
    const Vector3 centre(camera.pixelWidth() * 0.5f, camera.pixelHeight() * 0.5f, 0.0f);
    const ::Collider* ownBody = ::MainCharacter::Singleton->CharacterRigidBodyCollider();
    for (const RaycastHit& hit : Physics::RaycastAll(camera.ScreenPointToRay(centre))) {
        // The ray can pass through the character's own body, which must not be taken for a target.
        if (hit.collider == ownBody) continue;
        if (combat::BasicFunctions::GetParentGenericEnemyBase(hit.transform())) enemyDetected = true;
    }
}

void GenericCrosshair::ApplyLook() {
    Color color = daySceneColor;
    float target = normalScale;
    // An enemy's colour wins over the night colour. With a factor of 0.5, a multiplier of 1.0
    // moving towards 1.5 becomes 1.25.
    if (enemyDetected) {
        color = enemyDetectedColor;
        target = enemyDetectedSCale;
    } else if (auto* scene = GenericSceneConfiguration::Singleton.get(); scene && scene->NightScene) {
        color = nightSceneColor;
    }
    // The factor is the play time in seconds, clamped to 1: from the first second on the target is taken at
    // once.
    scaleMultiplier = Mathf::Lerp(scaleMultiplier, target, std::min(Time::time(), 1.0f));
    if (auto* texture = GetComponent<GUITexture>()) {
        texture->color = color;
        // The height is derived from the base width and the aspect ratio, so baseScale.y plays no
        // part for this kind of element; an Image keeps its own y.
        transform()->SetLocalScale(Vector3(
            scaleMultiplier * baseScale.x,
            scaleMultiplier * baseScale.x * foundation::BasicFunctions::GetAspectRatio(), baseScale.z));
    } else if (auto* image = GetComponent<Image>()) {
        image->color = color;
        transform()->SetLocalScale(
            Vector3(scaleMultiplier * baseScale.x, scaleMultiplier * baseScale.y, baseScale.z));
    }
}
