#pragma once
// Friction and bounciness, shared by reference: every collider holding the material follows a change to it
// from the next physics step on.
#include <memory>
#include <string>

namespace engine {

struct PhysicsMaterial2D {
    std::string name;
    float friction = 0.4f;
    float bounciness = 0;
};

using PhysicsMaterialRef = std::shared_ptr<PhysicsMaterial2D>;

}  // namespace engine
