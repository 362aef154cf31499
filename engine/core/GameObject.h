#pragma once
// An object in the scene: a name, tag and layer, an active flag, a transform and components.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Engine;

class GameObject : public Object {
public:
    // A new root object in the running engine's scene. It starts (Start, Update) on the next frame.
    static GameObject* Create(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Engine& engine() const { return *owner; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const;
    bool isBeingDestroyed() const { return destroying; }  // from its destruction's first hook on
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool IsPersistent() const;  // kept across scene loads (through its root)

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), true);
        return raw;
    }
    // Adds an already made component; `awake` false defers its hooks until ActivateLoaded (documents).
    Component* Attach(std::unique_ptr<Component> component, bool awake);

    template <class T> T* GetComponent() const {
        for (const auto& c : components)
            if (T* t = ComponentCast<T>(c.get()); t && !c->destroying) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (T* t = ComponentCast<T>(c.get()); t && !c->destroying) found.push_back(t);
        return found;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitTree(includeInactive, [&](const GameObject& go) {
            for (T* t : go.GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            const GameObject* go = t->gameObject();
            if (!includeInactive && !go->activeInHierarchy()) continue;
            if (T* found = go->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    uint64_t componentsVersion() const { return componentEdits; }  // changes whenever one is added or removed

    // Depth-first over this object and its descendants, skipping inactive ones unless asked; the visitor
    // answers false to stop.
    template <class F> bool VisitTree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy()) return true;
        if (!visit(*this)) return false;
        for (int i = 0; i < transform_.childCount(); ++i)
            if (!transform_.GetChild(i)->gameObject()->VisitTree(includeInactive, visit)) return false;
        return true;
    }

private:
    friend class Engine;
    friend class Transform;
    explicit GameObject(Engine& engine, std::string name);

    Engine* owner;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components;
    uint64_t componentEdits = 1;
    bool active = true;
    bool hierarchyActive = true;  // kept by the engine: active and every ancestor active
    bool persistent = false;
    bool destroying = false;
    size_t ownedIndex = 0;
};

template <class T> T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return owner->GetComponentInParent<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
