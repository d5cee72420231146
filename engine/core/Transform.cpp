/*
 * Keeps each local pose as the source of truth and derives world values from it on demand. World
 * setters convert their argument into the parent's space, then the local setters refuse non-finite
 * input, store the rest and call MarkDirty. That flags the whole subtree, and the next world read
 * makes UpdateWorld refill the caches, parents first. SetParent changes the links on both sides
 * and can rewrite the local pose so that the world pose stays.
 */
#include "engine/core/Transform.h"

#include "engine/core/HierarchyEpoch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/services/Debug.h"

namespace {

bool IsFinitePosition(const Vector3& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool IsFiniteRotation(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

}  // namespace

// Visits descendants even when they are already dirty, because version_ has to move on every
// change and not just on the first since a read. Two setter calls on a parent thus raise a
// grandchild's version by 2.
void Transform::MarkDirty() {
    dirty_ = true;
    ++version_;
    hasChanged_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    if (parent_) {
        // This call refreshes the parent's own cache first, so the recursion climbs until it meets
        // a clean ancestor or a root. The reference stays valid because it points at the parent's
        // member.
        const Matrix4x4& pm = parent_->localToWorldMatrix();
        worldPosition_ = pm.MultiplyPoint3x4(localPosition_);
        // Composed from quaternions and not taken out of the matrix, so parent scale cannot
        // distort it.
        worldRotation_ = parent_->rotation() * localRotation_;
        localToWorld_ = pm * Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        localToWorld_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    }
    dirty_ = false;
}

Vector3 Transform::position() const {
    UpdateWorld();
    return worldPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    // Undoes the parent's position, rotation and scale: under an unturned parent at x 10 with
    // scale 2, world x 14 is stored as local x 2.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so the parent's inverse has to stand on the left to leave
    // the local part.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

// Multiplies scales axis by axis up to the root and ignores rotations, so it is only approximate
// when a turned child sits under an unevenly scaled parent. Local 3 under a parent of 2 gives 6.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetLocalPosition(const Vector3& p) {
    // Tested before anything is written, so a refused value leaves pose and version alone. A
    // stored NaN would reach every descendant through the matrices.
    if (!IsFinitePosition(p)) {
        Debug::LogWarning("Ignored a position that is not a number on " + name());
        return;
    }
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    if (!IsFiniteRotation(q)) {
        Debug::LogWarning("Ignored a rotation that is not a number on " + name());
        return;
    }
    // Keeps the stored quaternion at unit length, so rounding from repeated Rotate calls does not
    // build up.
    localRotation_ = q.normalized();
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    if (!std::isfinite(s.x) || !std::isfinite(s.y) || !std::isfinite(s.z)) {
        Debug::LogWarning("Ignored a scale that is not a number on " + name());
        return;
    }
    localScale_ = s;
    MarkDirty();
}

// Both parts land before the hierarchy below is marked, so it is marked once for the two.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    // Both conversions read only the parent, so neither depends on which part is stored first.
    const Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
    const Quaternion turn = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
    bool changed = false;
    if (IsFinitePosition(local)) {
        localPosition_ = local;
        changed = true;
    } else {
        Debug::LogWarning("Ignored a position that is not a number on " + name());
    }
    if (IsFiniteRotation(turn)) {
        localRotation_ = turn.normalized();
        changed = true;
    } else {
        Debug::LogWarning("Ignored a rotation that is not a number on " + name());
    }
    // Each part is judged alone: one refused part still lets the other land, and with both refused
    // the version stays put.
    if (changed) MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Walks from the new parent to its root, which also catches parent == this. A cycle would make
    // MarkDirty and the upward loops run without end.
    for (Transform* p = parent; p; p = p->parent_) {
        if (p == this) {
            Debug::LogError("Cannot make " + name() + " a child of its own descendant");
            return;
        }
    }
    // Taken while the old parent is still linked, since lossyScale() follows parent_ and would
    // otherwise multiply by the new parent's scale.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    AdvanceHierarchyEpoch();
    if (worldPositionStays) {
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one;
        // World scale 6 under a parent scale of 2 becomes local 3. An axis where the parent's
        // scale is 0 keeps the world value, avoiding an infinite result.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                              safeDiv(worldScale.z, parentScale.z));
        localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRot : worldRot;
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
    }
    // Needed even when the local values are kept, because the same local pose under another parent
    // is a different world pose.
    MarkDirty();
    World::current().RefreshActive(this);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds: " + name() + " has " + std::to_string(childCount()) +
                        " children, asked for " + std::to_string(index));
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Takes the text up to each slash and descends into the first direct child of that name, without
// backtracking: if two children are called "Arm", only the first is searched for "Hand". An empty
// path returns this transform itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// The walk starts at this transform, so it counts as its own child here; null gives false.
bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == parent) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        int i = 0;
        for (GameObject* go : World::current().objects()) {
            // Roots have no parent list to be found in, so their index is their rank among
            // parentless objects in the world's order.
            if (!go || go->transform()->parent_) continue;
            if (go->transform() == this) return i;
            ++i;
        }
        return 0;
    }
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the erase, when the list is one shorter: with 3 children, index 3 becomes 2,
    // the last place. SetAsLastSibling relies on this by passing the full size.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
    // Loops over a copy, because each SetParent call erases the child from children_ and would
    // invalidate the iterators.
    auto kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

void Transform::RemoveChild(Transform* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::World) {
        SetPosition(position() + translation);
    } else {
        // Turns the offset by this rotation but does not scale it: (0, 0, 1) after a 90° yaw moves
        // one unit along +X, whatever the scale.
        SetPosition(position() + TransformDirection(translation));
    }
}

void Transform::Translate(const Vector3& translation, const Transform* relativeTo) {
    SetPosition(position() + (relativeTo ? relativeTo->TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion q = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the world branch
        // multiplies on the left to turn about world axes.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    // The pivot-to-object offset is turned and added back to the pivot, then the object gets the
    // same turn, so it keeps its facing relative to the point.
    Vector3 offset = position() - point;
    SetPosition(point + q * offset);
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 dir = target - position();
    // A target closer than about 1e-6 units gives no usable direction, so the current rotation is
    // kept.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return localToWorldMatrix().MultiplyPoint3x4(p);
}

Vector3 Transform::TransformDirection(const Vector3& d) const {
    return rotation() * d;
}

// Applies scale as well as rotation, unlike TransformDirection, but no position.
Vector3 Transform::TransformVector(const Vector3& v) const {
    return localToWorldMatrix().MultiplyVector(v);
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return localToWorldMatrix().inverse().MultiplyPoint3x4(p);
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return Quaternion::Inverse(rotation()) * d;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return localToWorldMatrix().inverse().MultiplyVector(v);
}

REGISTER_COMPONENT(Transform, Component) {}
