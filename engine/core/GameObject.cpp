/*
 * Ties a scene object to its engine, which creates it, registers its attached components and is
 * asked to refresh activation after an object's own flag flips or an awake component arrives.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : name(std::move(name)), owner(&engine), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return Engine::Current().CreateObject(std::move(name)); }

bool GameObject::activeInHierarchy() const { return hierarchyActive; }

void GameObject::SetActive(bool value) {
    if (active == value) return;
    active = value;
    owner->RefreshActivation(*this);
}

bool GameObject::IsPersistent() const {
    // Only the root's flag counts; a child's own flag is ignored while it has a parent.
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->persistent;
}

Component* GameObject::Attach(std::unique_ptr<Component> component, bool awake) {
    Component* raw = component.get();
    raw->owner = this;
    LiveComponents::Add(*raw);
    raw->deferred = !awake;
    owner->Register(raw);
    components.push_back(std::move(component));
    ++componentEdits;
    if (awake) owner->RefreshActivation(*raw);
    return raw;
}

}  // namespace engine
