/*
 * Fills a spawn point with copies of one template enemy and keeps bringing them back to its own
 * position. Start finds the shared container, hides the spawn point's own renderer and makes the
 * copies; Update then goes over enemyList each frame. The first Update resurrects the whole group,
 * which gives the copies their target and a random respawn time, and later ones take only enemies
 * that report they can be respawned.
 */
#include "game/framework/combat/EnemyRespawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/services/Debug.h"
#include "game/framework/foundation/BasicFunctions.h"
#include "game/framework/foundation/GenericEnemyBase.h"

REGISTER_COMPONENT(EnemyRespawner, Behaviour) {
    FIELDS(maxEnemies, enemyTemplate, respawnTimeRange, hasGeneralTarget, generalTarget,
           timerBeforeTakePlayerAsTarget, waveIndexRange, allowRespawn, enemyContainer, enemyList, firstTime);
}

void EnemyRespawner::Start() {
    enemyContainer = foundation::BasicFunctions::CreateContainerIfNotExists("_ENEMIES");
    if (auto* renderer = GetComponent<Renderer>()) renderer->SetEnabled(false);
    MakeEnemies();
}

void EnemyRespawner::MakeEnemies() {
    if (!enemyTemplate) {
        Debug::LogWarning("EnemyRespawner " + gameObject()->name() +
                          ": no enemyTemplate, so no enemies come");
        return;
    }
    GameObject* original = enemyTemplate->gameObject();
    for (int i = 0; i < maxEnemies; ++i) {
        GameObject* copy = Object::Instantiate(original, transform()->position(), Quaternion::identity);
        copy->SetName(original->name());
        // The copy is already at the spawn point, so it keeps its world position while it moves
        // under the container.
        copy->transform()->SetParent(enemyContainer->transform(), true);
        auto* enemy = copy->GetComponent<GenericEnemyBase>();
        enemy->detectionDistance = kActiveDetectionDistance;
        // A starting value only, since the first Update draws a new time from the range.
        enemy->respawnTime = respawnTimeRange.x;
        copy->SetActive(true);
        enemyList.emplace_back(enemy);
    }
}

void EnemyRespawner::Update() {
    const Vector3 here = transform()->position();
    for (Ref<GenericEnemyBase>& enemy : enemyList) {
        // An enemy destroyed elsewhere leaves an empty reference in the list, which is passed
        // over.
        if (!enemy) continue;
        enemy->detectionDistance = allowRespawn ? kActiveDetectionDistance : kPassiveDetectionDistance;
        if (!firstTime && !enemy->GetCanBeRespawned()) continue;
        enemy->Resurrect(here);
        enemy->SetGeneralTarget(hasGeneralTarget, generalTarget, timerBeforeTakePlayerAsTarget);
        // Drawn anew at each resurrection, so the members of a group drift apart instead of
        // returning together.
        enemy->respawnTime = Random::Range(respawnTimeRange.x, respawnTimeRange.y);
    }
    firstTime = false;
}
