/*
 * Ties a renderer's place in the RenderModule to its being enabled, and tells the
 * VisibilityListener components of its object when it comes into or goes out of view. Disabling
 * takes it off the module first, then reports it invisible, and last runs the subclass hook.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderModule.h"

namespace engine {

float Renderer::Depth() const { return transform().position().z; }

void Renderer::OnEnable() {
    registration = RenderModule::Get().Add(this);
    registered = true;
    OnRendererEnable();
}

void Renderer::OnDisable() {
    if (registered) RenderModule::Get().Remove(this);
    registered = false;
    SetVisible(false);
    OnRendererDisable();
}

void Renderer::OnDestroy() {
    // The flag keeps a renderer that OnDisable has already removed from being removed twice.
    if (registered) RenderModule::Get().Remove(this);
    registered = false;
}

bool Renderer::HasVisibilityListener() const {
    const GameObject& object = *gameObject();
    // The component search is repeated only when the object's components version has moved;
    // otherwise the cached answer stands.
    if (listenerCheckedAt != object.componentsVersion()) {
        listenerCheckedAt = object.componentsVersion();
        listened = object.GetComponent<VisibilityListener>() != nullptr;
    }
    return listened;
}

void Renderer::SetVisible(bool value) {
    if (visible == value) return;
    // Stored before the notices go out, so a listener that asks isVisible() gets the new state.
    visible = value;
    // By id: a notice may destroy components of this object.
    std::vector<ObjectId> ids;
    for (const auto& c : gameObject()->Components())
        if (ComponentCast<VisibilityListener>(c.get())) ids.push_back(c->id());
    Engine& engine = Engine::Current();
    for (ObjectId id : ids) {
        // Looked up afresh for each id; a listener destroyed by an earlier notice is skipped.
        auto* listener = ComponentCast<VisibilityListener>(dynamic_cast<Component*>(engine.Resolve(id)));
        if (!listener) continue;
        if (value) listener->OnBecameVisible();
        else listener->OnBecameInvisible();
    }
}

}  // namespace engine
