#include "game/player/SmoothMouseLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/InputControl.h"

REGISTER_COMPONENT(SmoothMouseLook, Behaviour) {
    FIELDS(InputComponent, playerObj, sensitivity, sensitivityAmt, minimumX, maximumX, minimumY, maximumY,
           rotationX, rotationY, xQuaternion, yQuaternion, originalRotation, inputY, horizontalDelta,
           smoothSpeed, playerMovedTime, myTransform, recoilX, recoilY, dzAiming, invertVerticalLook,
           thirdPerson, tpIdleCamRotate);
}
