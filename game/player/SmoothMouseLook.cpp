#include "game/player/SmoothMouseLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/InputControl.h"

REGISTER_COMPONENT(SmoothMouseLook, Behaviour) {
    type.Field("InputComponent", &SmoothMouseLook::InputComponent)
        .Field("playerObj", &SmoothMouseLook::playerObj)
        .Field("sensitivity", &SmoothMouseLook::sensitivity)
        .Field("sensitivityAmt", &SmoothMouseLook::sensitivityAmt)
        .Field("minimumX", &SmoothMouseLook::minimumX)
        .Field("maximumX", &SmoothMouseLook::maximumX)
        .Field("minimumY", &SmoothMouseLook::minimumY)
        .Field("maximumY", &SmoothMouseLook::maximumY)
        .Field("rotationX", &SmoothMouseLook::rotationX)
        .Field("rotationY", &SmoothMouseLook::rotationY)
        .Field("xQuaternion", &SmoothMouseLook::xQuaternion)
        .Field("yQuaternion", &SmoothMouseLook::yQuaternion)
        .Field("originalRotation", &SmoothMouseLook::originalRotation)
        .Field("inputY", &SmoothMouseLook::inputY)
        .Field("horizontalDelta", &SmoothMouseLook::horizontalDelta)
        .Field("smoothSpeed", &SmoothMouseLook::smoothSpeed)
        .Field("playerMovedTime", &SmoothMouseLook::playerMovedTime)
        .Field("myTransform", &SmoothMouseLook::myTransform)
        .Field("recoilX", &SmoothMouseLook::recoilX)
        .Field("recoilY", &SmoothMouseLook::recoilY)
        .Field("dzAiming", &SmoothMouseLook::dzAiming)
        .Field("invertVerticalLook", &SmoothMouseLook::invertVerticalLook)
        .Field("thirdPerson", &SmoothMouseLook::thirdPerson)
        .Field("tpIdleCamRotate", &SmoothMouseLook::tpIdleCamRotate);
}
