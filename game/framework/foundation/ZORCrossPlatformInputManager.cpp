#include "game/framework/foundation/ZORCrossPlatformInputManager.h"

#include "engine/core/TypeRegistry.h"

REGISTER_ENUM(ZORCrossPlatformInputManager::ActiveInputMethod, "Hardware", "Touch");
REGISTER_STRUCT(ZORCrossPlatformInputManager) {}
