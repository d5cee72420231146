/*
 * Builds a file name for a map picture from the active scene, the size and the local time; no
 * image is made here.
 */
#include "game/player/SnapShot.h"

#include <ctime>

#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

REGISTER_COMPONENT(SnapShot, Behaviour) {
    METHODS(TakeSnapshot);
}

std::string SnapShot::SnapshotName(int width, int height) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The stamp is 19 characters plus the terminator, so 32 bytes hold it.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    return "MapSnapshot_" + SceneManager::GetActiveScene().name + "_" + std::to_string(width) + "x" +
           std::to_string(height) + "_" + stamp + ".png";
}
