#include "game/player/HorizontalBob.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"

REGISTER_COMPONENT(HorizontalBob, Behaviour) {
    FIELDS(FPSWalkerComponent, CameraControlComponent, playerObj, timer, bobbingSpeed, bobbingAmount,
           translateChange, waveslice, dampVelocity, totalAxes, dampOrg, dampTo, horizontal, vertical,
           inputSpeed);
}
