#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// What a collision callback learns about the other side of a contact.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // its body, if any
    GameObject* gameObject = nullptr;  // the body's object when there is a body, else the collider's
    Transform* transform = nullptr;
    Vector3 relativeVelocity;  // this side's velocity minus the other's, before the step
    Vector3 impulse;           // total impulse the solver applied to this side
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};
