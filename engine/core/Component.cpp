/*
 * Answers for a component by passing names, tags, activity and messages on to the GameObject that
 * owns it.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    // Falls back to the component's own Object name while it has no owner.
    return gameObject_ ? gameObject_->name() : Object::name();
}

void Component::SetName(std::string name) {
    // Renames the whole object, so each component on it reports the new name; without an owner
    // nothing happens.
    if (gameObject_) gameObject_->SetName(std::move(name));
}

const std::string& Component::tag() const {
    // Tags and messages have no fallback, so these calls need a component that is attached to an
    // object.
    return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    // No enabled flag is consulted here; Behaviour's override adds it.
    return gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SendMessage(std::string_view method, const MessageArg& arg,
                            SendMessageOptions options) const {
    gameObject_->SendMessage(method, arg, options);
}

void Component::SendMessageUpwards(std::string_view method, const MessageArg& arg,
                                   SendMessageOptions options) const {
    gameObject_->SendMessageUpwards(method, arg, options);
}

void Component::BroadcastMessage(std::string_view method, const MessageArg& arg,
                                 SendMessageOptions options) const {
    gameObject_->BroadcastMessage(method, arg, options);
}

REGISTER_COMPONENT(Component, Component) {}
