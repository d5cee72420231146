#include "game/player/HorizontalBob.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"

REGISTER_COMPONENT(HorizontalBob, Behaviour) {
    type.Field("FPSWalkerComponent", &HorizontalBob::FPSWalkerComponent)
        .Field("CameraControlComponent", &HorizontalBob::CameraControlComponent)
        .Field("playerObj", &HorizontalBob::playerObj)
        .Field("timer", &HorizontalBob::timer)
        .Field("bobbingSpeed", &HorizontalBob::bobbingSpeed)
        .Field("bobbingAmount", &HorizontalBob::bobbingAmount)
        .Field("translateChange", &HorizontalBob::translateChange)
        .Field("waveslice", &HorizontalBob::waveslice)
        .Field("dampVelocity", &HorizontalBob::dampVelocity)
        .Field("totalAxes", &HorizontalBob::totalAxes)
        .Field("dampOrg", &HorizontalBob::dampOrg)
        .Field("dampTo", &HorizontalBob::dampTo)
        .Field("horizontal", &HorizontalBob::horizontal)
        .Field("vertical", &HorizontalBob::vertical)
        .Field("inputSpeed", &HorizontalBob::inputSpeed);
}
