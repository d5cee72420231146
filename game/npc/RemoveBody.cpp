/*
 * Times a body's stay from the moment the component is enabled, then frees what should outlast it
 * and switches the object off. The object is not destroyed, so it can be activated again, and
 * enabling restarts the clock.
 */
#include "game/npc/RemoveBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/npc/ArrowObject.h"

REGISTER_COMPONENT(RemoveBody, Behaviour) {
    FIELDS(startTime, bodyStayTime, vehicle, GunPickup);
}

void RemoveBody::OnEnable() {
    startTime = Time::time();
    // `vehicle` is read only here, so it must be set before the component is enabled.
    bodyStayTime = vehicle ? kVehicleStay : kBodyStay;
}

void RemoveBody::FixedUpdate() {
    if (Time::time() <= startTime + bodyStayTime) return;
    // Gun and arrows leave before the body is switched off; as children they would go inactive
    // with it.
    if (GunPickup) GunPickup->transform()->SetParent(nullptr, true);
    ReleaseArrows(gameObject());
    transform()->SetLocalPosition(Vector3::zero);
    transform()->SetLocalRotation(Quaternion::identity);
    gameObject()->SetActive(false);
}

void RemoveBody::ReleaseArrows(GameObject* host) {
    // The `true` takes in inactive arrows as well.
    for (ArrowObject* arrow : host->GetComponentsInChildren<ArrowObject>(true)) {
        arrow->transform()->SetParent(nullptr, true);
        if (arrow->myRigidbody) arrow->myRigidbody->isKinematic = false;
        if (arrow->myBoxCol) arrow->myBoxCol->isTrigger = false;
        arrow->gameObject()->SetTag("Usable");
        arrow->falling = true;
    }
}
