#pragma once
// Particle effects shown on the player's screen whatever the camera follows: made from
// "Prefabs/Particles/<name>" as a child of the main camera, `offset` world units from its centre.
#include "engine/core/Math.h"

#include <string_view>

namespace engine {
class GameObject;
}

namespace velmora {

// Null when the scene has no camera or the effect is no document (the loader names which).
engine::GameObject* AddParticle(std::string_view name, engine::Vector3 offset);

}  // namespace velmora
