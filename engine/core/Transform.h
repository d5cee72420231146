/*
 * Declares the pose tree: each transform stores a local pose, a parent link and an ordered child
 * list, and offers world values computed from them. Euler, axis and combined forms mostly pass
 * through the quaternion and position setters, which keeps checking and marking in few places. Of
 * the conversions, Point uses position, rotation and scale, Vector leaves out position, and
 * Direction uses rotation alone.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

enum class Space { World, Self };

// Position, rotation and scale of a game object, and its place in the hierarchy.
// World values are cached and recomputed when this transform or a parent moves.
class Transform : public Component {
  public:
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    // Built from rotation only, so the three axes keep unit length under any scale.
    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }
    // Turns the world up axis straight onto u, so the result depends on u alone and any earlier
    // heading is dropped. SetRight works the same way.
    void SetUp(const Vector3& u) { SetRotation(Quaternion::FromToRotation(Vector3::up, u)); }
    void SetRight(const Vector3& r) { SetRotation(Quaternion::FromToRotation(Vector3::right, r)); }

    // Refers to the cache itself, so its contents change at a later recompute; copy it to keep an
    // old pose.
    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // Null (with an error) when the index is out of range.
    Transform* GetChild(int index) const;
    // This is the live list. Reparenting a child while looping over it invalidates the iterators,
    // so copy it first as DetachChildren does.
    const std::vector<Transform*>& children() const { return children_; }
    // Path of child names separated by '/': "Arm/Hand".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* parent) const;
    int GetSiblingIndex() const;
    // Does nothing on a root; otherwise the index is clamped into the list.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Translate(const Vector3& translation, const Transform* relativeTo);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up);

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    // Bumped on every change of this transform's world pose (also through a parent). A reference, so
    // that a scan over many transforms can ask for it ahead of time.
    const uint64_t& version() const { return version_; }
    bool hasChanged() const { return hasChanged_; }
    // MarkDirty raises the flag, and it stays up until a caller lowers it here, so independent
    // readers share one flag. Compare version() instead when several need to notice the same
    // change.
    void SetHasChanged(bool changed) { hasChanged_ = changed; }

  private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void UpdateWorld() const;
    void RemoveChild(Transform* child);

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    // Mirrors the parent's children_: SetParent updates both sides together, and the raw pointers
    // do not own what they point at.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    // Mutable with the three caches below so that const getters can refill them. While it is true
    // their contents are stale, so read them through UpdateWorld.
    mutable bool dirty_ = true;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Matrix4x4 localToWorld_;
    uint64_t version_ = 0;
    bool hasChanged_ = true;
};
