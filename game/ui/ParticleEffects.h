#pragma once
// Interface particle effects ("Prefabs/Particles/<name>", made of UiParticles) shown over a screen.
#include "engine/core/Math.h"

#include <string_view>

namespace engine {
class GameObject;
class Transform;
}

namespace velmora {

// The effect as the first child of `parent` (drawn over the parent's own picture, under its other
// children), `position` canvas units from its centre; null when the effect is no document (the loader
// names which).
engine::GameObject* AddParticle(std::string_view name, engine::Transform& parent, engine::Vector2 position);

}  // namespace velmora
